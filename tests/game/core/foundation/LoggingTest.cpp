/*
 * Follows log entries from QelDebug's calls through its shared queue into the launch's log file,
 * and on to the log server. Entries wait in the queue until a frame run after QelDebug::Init, or a
 * direct call to ProcessQueueMessages, passes them to ServerLogHandler, which writes one JSON
 * object per line. The handler's set-up names the launch file, removes older files and, for a
 * listed device, starts posting. Tests that reach the handler create Services first, since it
 * supplies the files, clock, network state and HTTP answers.
 */
#include "FoundationFixture.h"
#include "base/Json.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/logging/ServerLogHandler.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using foundation_test::Services;

namespace {
// Parses each piece that ends in a line feed. After the loop `start` is just past the last line
// feed, so it equals the text's size only if no unfinished line follows. An empty text passes and
// gives no lines.
std::vector<JsonValue> Lines(const std::string& text) {
    std::vector<JsonValue> lines;
    std::size_t start = 0;
    for (auto end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(ParseJson(text.substr(start, end - start)));
    EXPECT_EQ(start, text.size()) << "the file ends with a line feed";
    return lines;
}

/// An earlier launch's log file, written `ageSeconds` ago.
void EarlierLogFile(Services& s, const std::string& name, const std::string& text, int ageSeconds) {
    s.files.Write("Logs/" + name, text);
    auto path = s.files.FullPath("Logs/" + name);
    // The age is set explicitly because files written within one test would otherwise have nearly
    // the same time, and the handler chooses which to keep by age.
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}
} // namespace

TEST(QelDebug, QueueDropsTheOldestOrdinaryEntriesBeyondTwentyOne) {
    // The 25 entries are 4 over the limit of 21, so m0 to m3 go and m4 becomes the head.
    for (int i = 0; i < 25; ++i)
        QelDebug::Log(Format("m{0}", i));
    const auto& queue = QelDebug::Queue();
    ASSERT_EQ(queue.size(), 21u);
    EXPECT_EQ(queue.front().logMessage, "QEL: m4");
    EXPECT_EQ(queue.back().logMessage, "QEL: m24");
}

TEST(QelDebug, AnErrorAtTheHeadIsNeverDropped) {
    QelDebug::LogServerMessage("boom", LogType::Exception, {});
    for (int i = 0; i < 21; ++i)
        QelDebug::Log(Format("m{0}", i));
    // One exception and 21 ordinary entries make 22. The head is not dropped, and no ordinary
    // entry behind it is dropped in its place, so the queue may exceed 21.
    EXPECT_EQ(QelDebug::Queue().size(), 22u);
    EXPECT_EQ(QelDebug::Queue().front().logMessage, "boom");
}

TEST(QelDebug, EntryTextsTypesAndCategories) {
    QelDebug::Log("plain");
    QelDebug::Log("tapped", "UI");
    QelDebug::Log(42, Ref<Object>());
    QelDebug::LogWarning("careful");
    QelDebug::LogAssert("held");
    QelDebug::AnalyticsLog("Level_Start", "{a:1}");
    struct Expected {
        const char* text;
        LogType type;
        const char* category;
    };
    // The prefix depends on the call: a plain log has "QEL: ", a category follows the colon
    // directly, and the overload that takes an object, like warnings and asserts, has a space
    // before the colon. Analytics entries get their category from the call itself.
    std::vector<Expected> expected = {
        {"QEL: plain", LogType::Log, ""},
        {"QEL:UI tapped", LogType::Log, "UI"},
        {"QEL : 42", LogType::Log, ""},
        {"QEL : Warning : careful", LogType::Warning, ""},
        {"QEL : Assert : held", LogType::Assert, ""},
        {"QEL:Analytics_Events Event - Level_Start : Params - {a:1}", LogType::Log, "Analytics_Events"},
    };
    const auto& queue = QelDebug::Queue();
    ASSERT_EQ(queue.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(queue[i].logMessage, expected[i].text);
        EXPECT_EQ(queue[i].type, expected[i].type);
        EXPECT_EQ(queue[i].category, expected[i].category);
    }
}

TEST(QelDebug, ConsoleErrorsAreQueuedWithTheirStackOnlyAfterInit) {
    // Errors reach the queue by way of the console, and nothing listens there until Init has run.
    QelDebug::LogError("before");
    EXPECT_TRUE(QelDebug::Queue().empty());
    QelDebug::Init();
    QelDebug::LogError("broken");
    ::LogError("Saving Fails : disk full", "at Save\n");
    const auto& queue = QelDebug::Queue();
    ASSERT_EQ(queue.size(), 2u);
    // Only the start is compared, because the stack that follows the text depends on where the
    // call was made.
    EXPECT_TRUE(queue[0].logMessage.starts_with("QEL : Error : broken : ")) << queue[0].logMessage;
    EXPECT_EQ(queue[0].type, LogType::Error);
    // An error written straight to the console gets no "QEL" prefix. Its text and stack are joined
    // with " : ".
    EXPECT_EQ(queue[1].logMessage, "Saving Fails : disk full : at Save\n");
    EXPECT_EQ(queue[1].category, "");
}

TEST(QelDebug, EachFrameDrainsTheWaitingEntriesIntoTheLaunchFileInOrder) {
    Services s;
    QelDebug::Init();
    QelDebug::Init();
    QelDebug::Log("one");
    QelDebug::Log("two", "Cat");
    s.RunFrames(1);
    EXPECT_TRUE(QelDebug::Queue().empty());
    auto lines = Lines(s.files.Read(ServerLogHandler::LogFilePath()).value_or(""));
    ASSERT_EQ(lines.size(), 2u) << "a second Init adds no second drain";
    EXPECT_EQ(lines[0]["message"].AsString(), "QEL: one");
    EXPECT_EQ(lines[1]["message"].AsString(), "QEL:Cat two");
    EXPECT_EQ(lines[1]["category"].AsString(), "Cat");
    const auto& line = lines[0];
    // Keys are compared as an ordered list, so moving a field within the line fails here as much
    // as dropping one.
    EXPECT_EQ(line.Keys(), (std::vector<std::string>{"message", "userID", "deviceID", "dateTime", "category",
                                                     "buildVersion", "buildUdid", "logType", "userLevelId"}));
    EXPECT_EQ(line["deviceID"].AsString(), "device-1234");
    EXPECT_EQ(line["dateTime"].AsString(), s.clock.Now().ToString("MM/dd/yyyy HH:mm:ss"));
    EXPECT_EQ(line["buildVersion"].AsString(), "1.2.3");
    EXPECT_EQ(line["logType"].AsString(), "Log");
    EXPECT_EQ(line["userLevelId"].AsString(), "-1");

    // Each line carries the time it was written at, to the second.
    std::vector<std::string> times;
    // The clock is frozen a second apart for the two entries, and each is drained in its own
    // frame. Both land in the same file as the first two, since the file name does not follow the
    // clock after set-up.
    for (int second : {0, 1}) {
        s.clock.Freeze(DateTime(2026, 12, 1, 9, 0, second, DateTimeKind::Utc));
        times.push_back(s.clock.Now().ToString("MM/dd/yyyy HH:mm:ss"));
        QelDebug::Log("later");
        s.RunFrames(1);
    }
    lines = Lines(s.files.Read(ServerLogHandler::LogFilePath()).value_or(""));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["dateTime"].AsString(), times[0]);
    EXPECT_EQ(lines[3]["dateTime"].AsString(), times[1]);
    EXPECT_NE(times[0], times[1]);
}

#ifdef NDEBUG
namespace {
// What the program writes to its standard output while `run` runs.
std::string StandardOutputOf(const std::function<void()>& run) {
    // Text already buffered must go to the real output first, or it would end up in the capture.
    std::fflush(stdout);
    std::FILE* capture = std::tmpfile();
    // The duplicate keeps the real output reachable while its descriptor points at the temporary
    // file. Switching the descriptor, not the stream, also catches writes that bypass stdio.
    int kept = dup(fileno(stdout));
    dup2(fileno(capture), fileno(stdout));
    run();
    // Flushed before the descriptor is restored, so that what `run` left in the buffer still goes
    // to the capture.
    std::fflush(stdout);
    dup2(kept, fileno(stdout));
    close(kept);
    std::string text;
    if (std::fseek(capture, 0, SEEK_SET) != 0) ADD_FAILURE() << "the captured output can't be read back";
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture))
        text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}
} // namespace

// Compiled only with NDEBUG, as the silent terminal is expected of release builds. The line
// reaches the file through the same queue and frame as other entries, but without a "QEL: "
// prefix.
TEST(QelDebug, AReleaseBuildWritesPlainConsoleLinesToTheLogFileAndNotTheTerminal) {
    Services s;
    QelDebug::Init();
    auto printed = StandardOutputOf([&] {
        ConsoleLog("setting base Global Inventory data");
        s.RunFrames(1);
    });
    EXPECT_EQ(printed, "");
    auto lines = Lines(s.files.Read(ServerLogHandler::LogFilePath()).value_or(""));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["message"].AsString(), "setting base Global Inventory data");
    EXPECT_EQ(lines[0]["logType"].AsString(), "Log");
}
#endif

TEST(QelDebug, LogToServerQueuesAPlainLogAndPostsTheEntryAtOnce) {
    Services s;
    QelDebug::LogToServer("cannot start", LogType::Error, "Blocker");
    // The queued copy is an ordinary Log with a second prefix, even though the call said Error.
    // The given type and category travel only in the posted entry.
    ASSERT_EQ(QelDebug::Queue().size(), 1u);
    EXPECT_EQ(QelDebug::Queue()[0].logMessage, "QEL: QEL LogToServer : cannot start");
    EXPECT_EQ(QelDebug::Queue()[0].type, LogType::Log);
    ASSERT_EQ(s.http.sent.size(), 1u);
    auto posted = ParseJson(s.http.sent[0].body);
    EXPECT_EQ(posted["message"].AsString(), "QEL LogToServer : cannot start");
    EXPECT_EQ(posted["logType"].AsString(), "Error");
    EXPECT_EQ(posted["category"].AsString(), "Blocker");
    EXPECT_EQ(s.http.sent[0].url, "http://logs.test/api/logs");
    EXPECT_EQ(s.http.sent[0].headers[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
    s.RunFrames(2);
    EXPECT_EQ(s.http.sent.size(), 1u) << "a one-message post is never retried";
    // The outcome of the post is itself logged, so the queue grows by an entry once the frames
    // have run.
    EXPECT_EQ(QelDebug::Queue().back().logMessage, "QEL: Server log send !!!");
}

TEST(ServerLogHandler, AFirstLaunchMakesTheFolderAndAnEmptyFileNamedForTheSetUpTime) {
    Services s;
    // The name comes from the clock at set-up, down to the millisecond, so it has to be computed
    // from the same test clock.
    std::string expected = "QEL_" + s.clock.Now().ToString("dd_HH_mm_ss_fff") + ".log";
    EXPECT_EQ(ServerLogHandler::LogFileName(), expected);
    EXPECT_EQ(s.files.ListFiles("Logs"), (std::vector<std::string>{expected}));
    EXPECT_EQ(s.files.Read("Logs/" + expected), std::optional<std::string>(""));
    EXPECT_TRUE(s.http.sent.empty()) << "an unlisted device posts nothing at set-up";
}

TEST(ServerLogHandler, OnlyTheThreeNewestFilesRemain) {
    Services s;
    // The lowest number is the newest file: QEL_01 is 100 s old and QEL_04 is 400 s old. Keeping
    // files by name order would therefore give a different result.
    for (int i = 1; i <= 4; ++i)
        EarlierLogFile(s, Format("QEL_0{0}.log", i), "x\n", 100 * i);
    s.files.Write("Logs/QEL_Log_Config.txt", "");
    // Asking for the name runs the set-up, so the earlier files must already exist. The launch
    // file counts as one of the three, which leaves room for QEL_01 and QEL_02, and the config
    // file is not counted.
    ServerLogHandler::LogFileName();
    EXPECT_EQ(
        s.files.ListFiles("Logs"),
        (std::vector<std::string>{"QEL_01.log", "QEL_02.log", ServerLogHandler::LogFileName(), "QEL_Log_Config.txt"}));
}

TEST(ServerLogHandler, AListedDevicePostsEveryFileAndAFailingServerGetsThreeTries) {
    Services s;
    s.http.answer = [](const platform::HttpRequest&) { return 500; };
    EarlierLogFile(s, "QEL_old.log", "{\"message\":\"earlier\"}\n", 100);
    EarlierLogFile(s, "QEL_empty.log", "", 200);
    // The device ID is device-1234, and the list entry merely contains it, which is enough to
    // count as listed. The record's address also replaces the default one.
    s.files.Write("Logs/QEL_Log_Config.txt", R"({"isFeatureEnable":true,"userDevicesCsv":"a,xdevice-1234y",)"
                                             R"("liveLogServerUrl":"http://mine.test/bulk"})");
    QelDebug::Log("now");
    // Init was not called, so no frame drains the queue and the test does it by hand.
    QelDebug::ProcessQueueMessages();
    s.RunFrames(8);
    EXPECT_FALSE(ServerLogHandler::IsSendLogFilesToServerRunning());
    ASSERT_EQ(s.http.sent.size(), 3u) << "the current file had no line yet at set-up, the empty one is not posted";
    for (const auto& request : s.http.sent) {
        EXPECT_EQ(request.url, "http://mine.test/bulk");
        EXPECT_EQ(request.body, "{\"message\":\"earlier\"}\n");
    }
    // The old file is removed after its third failed try, and the empty one goes without having
    // been posted.
    EXPECT_EQ(s.files.ListFiles("Logs"),
              (std::vector<std::string>{ServerLogHandler::LogFileName(), "QEL_Log_Config.txt"}));
}

TEST(ServerLogHandler, SupportRequestPostsForAnyDeviceAndKeepsTheCurrentFile) {
    Services s;
    QelDebug::Init();
    QelDebug::Log("hello");
    s.RunFrames(1);
    // No config lists this device, yet the request posts. The launch file is still being written
    // to, so it is sent but not removed.
    ServerLogHandler::OnSupportTeamButtonClick();
    s.RunFrames(3);
    ASSERT_EQ(s.http.sent.size(), 1u);
    EXPECT_NE(s.http.sent[0].body.find("QEL: hello"), std::string::npos);
    EXPECT_TRUE(s.files.Exists(ServerLogHandler::LogFilePath()));
}

TEST(ServerLogHandler, AnInstalledRecordIsKeptAndCanSwitchTheFeatureOff) {
    Services s;
    // The record is written to the config file exactly as received, including keys such as
    // dataKey.
    ServerLogHandler::SetServerLogConfigData(R"({"dataKey":"serverLog","isFeatureEnable":false})");
    EXPECT_EQ(s.files.Read("Logs/QEL_Log_Config.txt"),
              std::optional<std::string>(R"({"dataKey":"serverLog","isFeatureEnable":false})"));
    ServerLogHandler::LogMessage({"dropped", LogType::Log, ""});
    ServerLogHandler::OnSupportTeamButtonClick();
    s.RunFrames(3);
    // The launch file still exists but stays empty: with the feature off, the entry is dropped
    // before it is written.
    EXPECT_EQ(s.files.Read(ServerLogHandler::LogFilePath()), std::optional<std::string>(""));
    EXPECT_TRUE(s.http.sent.empty());
}

TEST(ServerLogHandler, NoUploadStartsWithoutANetwork) {
    Services s;
    s.reachability.status = platform::NetworkReach::None;
    ServerLogHandler::OnSupportTeamButtonClick();
    s.RunFrames(2);
    EXPECT_TRUE(s.http.sent.empty());
}
