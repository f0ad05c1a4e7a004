#include "base/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>

namespace {
enum class Tier { Bronze, Silver, Gold };
ENUM_NAMES(Tier, Bronze, Silver, Gold)

struct Stats {
    int served = 0;
    float rating = 0;
    RECORD(Stats, served, rating)
};

struct Profile {
    std::string name = "chef";
    std::int64_t coins = 0;
    Tier tier = Tier::Bronze;
    Stats stats;
    List<int> levels;
    Dict<std::string, int> boosts;
    std::optional<int> streak;
    Shared<Stats> best;
    bool vip = false;
    RECORD(Profile, name, coins, tier, stats, levels, boosts, streak, best, vip)
};

TEST(Json, RecordsAreCompactInDeclarationOrder) {
    Profile p;
    p.coins = 9007199254740993; // not representable as a double
    p.tier = Tier::Gold;
    p.stats = {3, 0.1f};
    p.levels = {1, 2};
    p.boosts.Add("z", 1);
    p.boosts.Add("a", 2);
    EXPECT_EQ(ToJson(p), R"({"name":"chef","coins":9007199254740993,"tier":2,"stats":{"served":3,"rating":0.1},)"
                         R"("levels":[1,2],"boosts":{"z":1,"a":2},"streak":null,"best":null,"vip":false})");
}

TEST(Json, ReadingOverlaysInPlace) {
    Profile p;
    p.name = "kept";
    p.stats = {5, 4.5f};
    p.levels = {7, 8, 9};
    p.best = MakeShared<Stats>(Stats{1, 2});
    FromJsonOverlay(p, R"({"coins":9007199254740993,"stats":{"served":6},"levels":[1],"unknown":{"x":1},
                          "tier":"Silver","best":{"rating":3},"streak":4})");
    EXPECT_EQ(p.name, "kept");            // absent members stay
    EXPECT_EQ(p.coins, 9007199254740993); // exact 64-bit integers
    EXPECT_EQ(p.stats.served, 6);         // nested records merge
    EXPECT_EQ(p.stats.rating, 4.5f);
    EXPECT_EQ(p.levels, (List<int>{1})); // lists are replaced
    EXPECT_EQ(p.tier, Tier::Silver);
    EXPECT_EQ(p.best->served, 1);
    EXPECT_EQ(p.best->rating, 3);
    EXPECT_EQ(p.streak, 4);
}

TEST(Json, MismatchesAndBadTextThrow) {
    Profile p;
    EXPECT_THROW(FromJsonOverlay(p, R"({"coins":"many"})"), FormatError);
    EXPECT_THROW(FromJsonOverlay(p, R"({"levels":{}})"), FormatError);
    Stats s;
    EXPECT_THROW(FromJsonOverlay(s, R"({"served":3000000000})"), FormatError);
    EXPECT_THROW(FromJsonOverlay(s, R"({"rating":2.2e54})"), FormatError); // would become infinity
    FromJsonOverlay(s, R"({"rating":-3.4e38})");
    EXPECT_EQ(s.rating, -3.4e38f);
    try {
        ParseJson("{\n  \"a\": 1,\n  \"b\": }");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

TEST(Json, DomKeepsOrderAndRoundTrips) {
    auto v = ParseJson(R"({"b":[1,2.5,"x",null,true],"a":{"k":-3}})");
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(v["a"]["k"].AsInt(), -3);
    EXPECT_THROW(v["missing"], KeyError);
    EXPECT_THROW(v["b"].At(9), IndexError);
    EXPECT_EQ(WriteJson(v), R"({"b":[1,2.5,"x",null,true],"a":{"k":-3}})");
    EXPECT_EQ(ParseJson(WriteJson(v, 2)), v);
    EXPECT_EQ(WriteJson(JsonValue(2.0)), "2.0");
}

// Text from outside (a downloaded level table) may hold bytes that are not UTF-8; what is written must still read.
TEST(Json, TextThatIsNotUtf8IsWrittenSoThatItReadsBack) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8d\xa3", "\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8d\xa3\""},
        {"a\xff"
         "b",
         "\"a\xef\xbf\xbd"
         "b\""},
        {"cut \xe6\x97", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},
        {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"too high \xf4\x90\x80\x80", "\"too high \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto& c : cases) {
        std::string written = WriteJson(JsonValue(c.text));
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(WriteJson(ParseJson(written)), written);
    }
}

// Text is looked at eight bytes at a time: a byte to escape is found wherever it stands in a run.
TEST(Json, EscapesAreFoundWhereverTheyStand) {
    struct Special {
        std::string byte, written;
    };
    const Special specials[] = {
        {"\"", "\\\""},   {"\\", "\\\\"}, {"\x01", "\\u0001"},      {"\x1f", "\\u001f"},     {"\n", "\\n"},
        {"\x7f", "\x7f"}, {" ", " "},     {"\xc3\xa9", "\xc3\xa9"}, {"\xff", "\xef\xbf\xbd"}};
    for (const auto& special : specials)
        for (std::size_t at = 0; at <= 17; ++at) {
            std::string text = std::string(at, 'a') + special.byte + std::string(17 - at, 'b');
            std::string written = "\"" + std::string(at, 'a') + special.written + std::string(17 - at, 'b') + "\"";
            EXPECT_EQ(WriteJson(JsonValue(text)), written) << at;
        }
}

struct Shadowed : Stats {
    int served = 7; // a field of the base's name: the built value holds it once, in the base's place
    RECORD(Shadowed, served)
};

struct Everything {
    std::string quoted = "say \"hi\" \\ tab\t nl\n bell\x07 ok";
    std::string longPlain = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<std::string> edges = {
        "1234567\"", "12345678\x1f",    "123456789\\", "abcdefg\x7f", "abcdefgh\xe6\x97\xa5 after", "\xff\xfe",
        "",          "~~~~~~~~ ~~~~~~~"};
    std::array<float, 6> reals = {
        0.1f,       1e30f, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        16777217.0f};
    std::vector<double> doubles = {0.1, 2.0, 1e300, -1e-300, std::numeric_limits<double>::quiet_NaN()};
    std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    std::int8_t small = -128;
    char letter = 'x';
    std::map<int, std::string> byNumber = {{-2, "a"}, {10, "b"}};
    std::map<float, int> byReal = {{1.2f, 1}, {1.7f, 2}}; // both keys write as "1": one member, the last value
    Dict<Tier, List<Stats>> byTier;
    Dict<std::string, Shared<Stats>> shared;
    std::optional<Stats> some = Stats{2, 0.5f};
    JsonValue raw = ParseJson(R"({"b":[1,2.5,"x\u0001",null,true],"a":{}})");
    Shadowed shadowed;
    List<Profile> profiles;
    RECORD(Everything, quoted, longPlain, edges, reals, doubles, huge, small, letter, byNumber, byReal, byTier, shared,
           some, raw, shadowed, profiles)
};

// Records write their text straight from their fields; it must be the text of the value built from them, to the
// byte, or every file written before would count as changed and older readers could read something else.
TEST(Json, TextWrittenFromARecordIsThatOfItsBuiltValue) {
    Everything e;
    e.byTier.Add(Tier::Gold, {{1, 1.5f}, {2, 0.25f}});
    e.byTier.Add(static_cast<Tier>(9), {});
    e.shared.Add("set", MakeShared<Stats>(Stats{4, 3.75f}));
    e.shared.Add("unset", nullptr);
    Profile p;
    p.name = "Zo\xc3\xab \xe6\x96\x99\xe7\x90\x86 \"quoted\"";
    p.levels = {3, 1, 2};
    p.boosts.Add("x\ny", -1);
    p.streak = 0;
    p.best = MakeShared<Stats>();
    e.profiles = {p, Profile{}};

    std::string built = WriteJson(ToJsonValue(e));
    EXPECT_EQ(ToJson(e), built);
    std::string appended = "[";
    AppendJson(appended, e);
    EXPECT_EQ(appended, "[" + built);
    // The cases where the built value differs from a field-by-field writing.
    EXPECT_NE(built.find(R"("byReal":{"1":2})"), std::string::npos) << built;
    EXPECT_NE(built.find(R"("shadowed":{"served":7,"rating":0.0})"), std::string::npos) << built;
    EXPECT_NE(built.find(R"("12345678\u001f","123456789\\")"), std::string::npos) << built;
}
} // namespace

// Destroying, copying or writing a parsed value recurses once per level: text nested a few hundred thousand deep
// (well under a megabyte) would overflow the stack. The reader takes JsonMaxDepth levels and refuses one more.
TEST(Json, NestingPastTheLimitIsRefused) {
    auto nested = [](int depth, char open, char close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open == '{' ? std::string("{\"a\":") : std::string(1, open);
        return text + (open == '{' ? "1" : "") + std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_EQ(WriteJson(ParseJson(nested(JsonMaxDepth, '[', ']'))), nested(JsonMaxDepth, '[', ']'));
    EXPECT_NO_THROW(ParseJson(nested(JsonMaxDepth, '{', '}')));
    for (int depth : {JsonMaxDepth + 1, 300000}) {
        EXPECT_THROW(ParseJson(nested(depth, '[', ']')), FormatError) << depth;
        EXPECT_THROW(ParseJson(nested(depth, '{', '}')), FormatError) << depth;
        EXPECT_THROW(ParseJson(std::string(static_cast<std::size_t>(depth), '[')), FormatError) << depth;
    }
}
