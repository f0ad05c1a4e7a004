/*
 * Sends reports of each kind and reads back the JSON lines they leave in the folder. The clock is
 * frozen, so the time in every line is known text and whole lines can be compared. Reports are
 * followed by Settle before a file is read, while the dependency check is answered through Poll.
 * The last test compares raw text with the JSON library's output, which pins down key order,
 * escapes and number forms.
 */
#include "local/events/LocalReporting.h"
#include "base/time/WallClock.h"
#include "platform/files/AtomicFile.h"
#include "platform/services/ServiceControl.h"
#include "support/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

using Json = nlohmann::ordered_json;
using Kind = platform::ServiceMode::Kind;

namespace {

struct ReportingFixture : testing::Test {
    testing_support::TempFolder folder;
    AdjustableClock clock;
    platform::ServiceControl control;

    // Every record therefore carries "2026-12-18T14:05:09.000Z".
    ReportingFixture() { clock.Freeze(DateTime(2026, 12, 18, 14, 5, 9, DateTimeKind::Utc)); }

    // Parses each line by itself, so a record spread over two lines throws and fails the test. A
    // file that does not exist gives no lines.
    std::vector<Json> Lines(const std::string& file) {
        std::vector<Json> lines;
        std::istringstream text(platform::ReadWholeFile(folder / file).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }
};

} // namespace

TEST_F(ReportingFixture, EachReportIsOneJsonLineInTheFileOfItsKind) {
    local::LocalReporting reporting(folder.Path(), clock, control);
    // One parameter for each kind of value: whole number, fraction, boolean, text and none. The
    // line break in "a\nb" has to be escaped, or the record would fall into two lines.
    reporting.LogEvent(
        "Level_Start",
        {{"level", int64_t{3}}, {"ratio", 0.5}, {"won", true}, {"name", "a\nb"}, {"none", std::monostate{}}});
    // Goes into the same file as the events, which is why analytics.jsonl has two lines below.
    reporting.SetUserProperty("GEM", "120");
    reporting.TrackEvent("progress", {{"world", "1"}, {"cuisine", "2"}});
    reporting.RecordException("boom\n  at Kitchen::Serve");
    reporting.LogAppEvent("fb_login", {});
    reporting.LogPurchase(1.99, "USD", {{"product_id", std::string("gems_small")}});
    reporting.Settle();

    auto analytics = Lines("analytics.jsonl");
    ASSERT_EQ(analytics.size(), 2u);
    // In the raw string \n is a JSON escape and parses to a real line break. Objects of this
    // ordered type are equal only if their keys come in the same order, so the order is checked
    // too.
    EXPECT_EQ(analytics[0], Json::parse(R"({"time":"2026-12-18T14:05:09.000Z","event":"Level_Start",
        "parameters":{"level":3,"ratio":0.5,"won":true,"name":"a\nb","none":null}})"));
    EXPECT_EQ(analytics[1]["userProperty"], "GEM");
    EXPECT_EQ(Lines("attribution.jsonl").at(0)["parameters"], Json::parse(R"({"world":"1","cuisine":"2"})"));
    EXPECT_EQ(Lines("crashes.jsonl").at(0)["exception"], "boom\n  at Kitchen::Serve");
    EXPECT_EQ(Lines("social.jsonl").at(0)["event"], "fb_login");
    EXPECT_EQ(Lines("social.jsonl").at(1), Json::parse(R"({"time":"2026-12-18T14:05:09.000Z","purchase":1.99,
        "currency":"USD","parameters":{"product_id":"gems_small"}})"));
}

TEST_F(ReportingFixture, FilesStayWithinTheirBound) {
    // A line with a three-digit index takes 77 bytes with its line break, so at most 12 of them
    // fit in 1000 bytes (924) and 200 events change files many times.
    local::LocalReporting reporting(folder.Path(), clock, control, 1000);
    for (int i = 0; i < 200; ++i)
        reporting.LogEvent("Tap", {{"index", int64_t{i}}});
    reporting.Settle();
    auto current = Lines("analytics.jsonl");
    auto previous = Lines("analytics.jsonl.1");
    auto currentFile = platform::ReadWholeFile(folder / "analytics.jsonl");
    auto previousFile = platform::ReadWholeFile(folder / "analytics.jsonl.1");
    ASSERT_TRUE(currentFile && previousFile);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_LE(currentFile->size(), 1000u);
    EXPECT_LE(previousFile->size(), 1000u);
    // NOLINTEND(bugprone-unchecked-optional-access)
    EXPECT_EQ(current.back()["parameters"]["index"], 199);
    // The older file's last index is followed directly by the newer file's first, so no line is
    // lost or written twice at the change.
    EXPECT_EQ(previous.back()["parameters"]["index"].get<int>() + 1, current.front()["parameters"]["index"]);
}

TEST_F(ReportingFixture, DependencyCheckAlwaysAnswersInALaterPoll) {
    local::LocalReporting reporting(folder.Path(), clock, control);
    struct Case {
        platform::ServiceMode mode;
        bool available;
    };
    // Fail and Cancel both mean not available, while a late answer is still a good one.
    for (auto [mode, available] : {Case{{Kind::Normal}, true}, Case{{Kind::Fail}, false}, Case{{Kind::Cancel}, false},
                                   Case{{Kind::Late, 0.05}, true}}) {
        control.Set("analytics", mode);
        std::optional<bool> answer;
        reporting.CheckDependencies([&](bool ready, const std::string&) { answer = ready; });
        // Even in normal mode the answer must not come from inside the call, so callers can rely
        // on having returned first.
        EXPECT_FALSE(answer.has_value());
        // Up to 100 rounds of 5 ms, about half a second, leave room for the late answer.
        for (int frame = 0; frame < 100 && !answer; ++frame) {
            reporting.Poll();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(answer, available);
    }
}

TEST_F(ReportingFixture, AnEventLineIsWrittenByteForByteAsTheJsonLibraryWritesIt) {
    // What the library would write for the record, its invalid UTF-8 replaced.
    auto expected = [](std::string_view name, const platform::EventParameters& parameters) {
        // Starting from an object makes an event without parameters give {} and not null.
        // Assigning by key lets a repeated one keep its first place with its last value: x=1, y=2,
        // x="last" gives {"x":"last","y":2}.
        Json values = Json::object();
        for (const auto& [key, value] : parameters)
            std::visit(
                [&, &key = key](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                        values[key] = nullptr;
                    else
                        values[key] = v;
                },
                value);
        Json record = {{"time", "2026-12-18T14:05:09.000Z"}, {"event", name}, {"parameters", values}};
        // The arguments ask for one compact line with UTF-8 left as it is. The replace handler
        // puts the replacement character where bytes are invalid; the default would throw.
        return record.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    // JSON has no number for infinity or NaN, and the library writes null for both.
    const double inf = std::numeric_limits<double>::infinity();
    // Each case aims at a form that is easy to get wrong by hand: control characters and quotes in
    // keys and values, 3.0 keeping its ".0", the negative zero, the ends of the int64 range, a
    // repeated key and broken UTF-8. The zero byte is appended as a string of its own because a
    // literal would end there. One literal is split before an "e", which would otherwise be read
    // as part of the hex escape.
    const std::vector<std::pair<std::string, platform::EventParameters>> cases = {
        {"Empty", {}},
        {"Level_Start", {{"level", int64_t{3}}, {"won", false}, {"none", std::monostate{}}, {"name", "plain"}}},
        {"Escapes \"q\"",
         {{"text", "quote\" back\\ nl\n cr\r tab\t bs\b ff\f nul" + std::string(1, '\0') + " unit\x1f del\x7f"},
          {"key\twith\ttabs", "v"}}},
        {"Numbers",
         {{"a", 0.1},
          {"b", 3.0},
          {"c", -0.0},
          {"d", 1e20},
          {"e", 1e-7},
          {"f", 123456789.125},
          {"g", std::nan("")},
          {"h", inf},
          {"i", std::numeric_limits<int64_t>::min()},
          {"j", std::numeric_limits<int64_t>::max()}}},
        {"Repeated", {{"x", int64_t{1}}, {"y", int64_t{2}}, {"x", "last"}}},
        {"Caf\xc3\xa9",
         {{"name", "cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                   "e \xe6\x96\x99\xe7\x90\x86"}}},
        {"Broken", {{"name", "cut \xe6\x96 and \xff"}}},
    };
    local::LocalReporting reporting(folder.Path(), clock, control);
    // Both methods get the same events in the same order, so one set of expected lines serves for
    // both files.
    for (const auto& [name, parameters] : cases) {
        reporting.LogEvent(name, parameters);
        reporting.LogAppEvent(name, parameters);
    }
    reporting.Settle();
    for (const char* file : {"analytics.jsonl", "social.jsonl"}) {
        SCOPED_TRACE(file);
        std::istringstream text(platform::ReadWholeFile(folder / file).value_or(""));
        for (const auto& [name, parameters] : cases) {
            SCOPED_TRACE(name);
            std::string line;
            // The nth line belongs to the nth case, so an unescaped line break would shift all the
            // cases after it.
            ASSERT_TRUE(std::getline(text, line));
            EXPECT_EQ(line, expected(name, parameters));
        }
    }
}
