#include "base/Json.h"

#include <gtest/gtest.h>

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
