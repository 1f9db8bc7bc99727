/*
 * Checks how the product, metrics and attribution SDKs turn calls into JSON lines through one
 * shared recorder, and how EventsFile appends lines to disk. The SDK tests build a fresh World,
 * get AnalyticsSdks through Require and read results by two routes: the recorder's output
 * callback, which receives each line as it is made, and the kept records, rendered again
 * afterwards. The file tests write through EventsFile, then read the path back or count the
 * captured warnings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventsFile.h"

namespace mr {
namespace {

// Renders the kept records with the recorder's own JsonLine, so they can be compared word for word
// with what the output callback received.
std::vector<std::string> Lines(AnalyticsSdks& sdks) {
    std::vector<std::string> lines;
    for (const auto& record : sdks.Recorder().Records()) {
        lines.push_back(EventsRecorder::JsonLine(record));
    }
    return lines;
}

TEST(AnalyticsSdks, EverySdkWritesOneStampedJsonLinePerCall) {
    World world;
    // One half-second frame runs before the first call, so each expected line carries t 0.5 and
    // frame 1.
    world.Frame(0.5f);
    AnalyticsSdks& sdks = world.Require<AnalyticsSdks>();
    std::vector<std::string> output;
    sdks.Recorder().SetOutput([&](const std::string& line) { output.push_back(line); });
    // Parameters keep the caller's order and their types: ints stay ints, floats are short.
    sdks.ProductAnalytics().LogEvent(
        "fail", {{"level", 3}, {"reason", std::string("x")}, {"ratio", 0.1f}, {"ok", true}});
    sdks.ProductAnalytics().LogEvent("05/03/24");
    sdks.ProductAnalytics().SetUserProperty("session_id", 2);
    sdks.ProductAnalytics().SetOnceUserProperty("reg_day", "05/03/24");
    sdks.ProductAnalytics().SetOnceUserProperty("reg_day", "06/03/24");  // ignored: set once
    sdks.AppMetrics().ReportEvent("game_start", {{"session_id", 2}});
    sdks.AppMetrics().ReportAppOpen("");
    sdks.Attribution().SendEvent("ret_1", {});
    // Passed as b, a and expected back as a, b: attribution parameters come out ordered by key,
    // while the product SDK keeps the caller's order.
    sdks.Attribution().SendEvent("install", {{"b", "2"}, {"a", "1"}});
    const std::string stamp = R"({"t":0.5,"frame":1,)";
    const std::vector<std::string> expected{
        stamp +
            R"("sdk":"product","kind":"event","name":"fail","params":{"level":3,"reason":"x","ratio":0.1,"ok":true}})",
        stamp + R"("sdk":"product","kind":"event","name":"05/03/24","params":{}})",
        stamp +
            R"("sdk":"product","kind":"user_property","name":"session_id","params":{"value":2}})",
        stamp +
            R"("sdk":"product","kind":"user_property","name":"reg_day","params":{"value":"05/03/24","set_once":true}})",
        stamp + R"("sdk":"metrics","kind":"event","name":"game_start","params":{"session_id":2}})",
        stamp + R"("sdk":"metrics","kind":"event","name":"app_open","params":{"deep_link":""}})",
        stamp + R"("sdk":"attribution","kind":"event","name":"ret_1","params":{}})",
        stamp +
            R"("sdk":"attribution","kind":"event","name":"install","params":{"a":"1","b":"2"}})",
    };
    // Nine calls give eight lines, because the repeated reg_day is dropped. The streamed lines and
    // those rebuilt from the records must agree in content and order.
    EXPECT_EQ(expected, output);
    EXPECT_EQ(expected, Lines(sdks));
}

// A host writing a file for a long session keeps no records in memory; the lines still go out.
TEST(AnalyticsSdks, WithoutKeptRecordsLinesStillGoOut) {
    World world;
    AnalyticsSdks& sdks = world.Require<AnalyticsSdks>();
    int lines = 0;
    sdks.Recorder().SetOutput([&](const std::string&) { ++lines; });
    // Turned off after the output is set: the callback has to work without the record list, so one
    // report gives one line and no record.
    sdks.Recorder().SetKeepRecords(false);
    sdks.AppMetrics().ReportEvent("game_start", {{"session_id", 1}});
    EXPECT_EQ(1, lines);
    EXPECT_TRUE(sdks.Recorder().Records().empty());
}

TEST(AnalyticsSdks, TheProductKeyIsNeverRecordedNorLogged) {
    World world;
    AnalyticsSdks& sdks = world.Require<AnalyticsSdks>();
    LogCapture log;
    // The key could leak at any level, so Debug messages are captured too. The level is set by a
    // static call and outlasts this test, so it goes back to Info before the ASSERT, which would
    // leave early and skip the reset.
    Log::SetMinimumLevel(Log::Level::Debug);
    sdks.ProductAnalytics().SetLogging(true);
    sdks.ProductAnalytics().Initialize("0123456789abcdef0123456789abcdef");
    sdks.ProductAnalytics().LogEvent("level_start", {{"level", 1}});
    Log::SetMinimumLevel(Log::Level::Info);
    ASSERT_EQ(1u, sdks.Recorder().Records().size());
    // Shows that the log really was captured; with an empty log the search below would pass
    // without checking anything.
    EXPECT_TRUE(log.Contains("level_start"));
    for (const auto& line : log.Lines()) {
        // Looks for the first 16 of the key's 32 characters, so a key cut in half would be found
        // as well.
        EXPECT_EQ(std::string::npos, line.Text.find("0123456789abcdef")) << line.Text;
    }
    EXPECT_EQ(std::string::npos, Lines(sdks)[0].find("0123456789abcdef"));
}

// Opens the file afresh and returns its whole content, so it sees only what has already left the
// writer's buffer. A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EventsFile, AppendsFlushedLinesAcrossRuns) {
    test::TempDir dir;
    const auto path = dir.Path() / "events.jsonl";
    {
        EventsFile first(path);
        first.WriteLine("{\"a\":1}");
        // Flushed per line: readable while the file is still open.
        EXPECT_EQ("{\"a\":1}\n", Read(path));
    }
    // The first writer is closed by the end of its block. Opening the same path again must append;
    // truncating would lose the first run's line.
    EventsFile second(path);
    second.WriteLine("{\"b\":2}");
    EXPECT_TRUE(second.Ok());
    EXPECT_EQ("{\"a\":1}\n{\"b\":2}\n", Read(path));
}

// A folder, a file in a missing folder and a full disk: one warning each, and writing goes on
// without effect.
TEST(EventsFile, AFileThatCannotBeWrittenIsReportedOnce) {
    test::TempDir dir;
    for (const std::filesystem::path& path : {dir.Path(), dir.Path() / "missing" / "events.jsonl",
                                              std::filesystem::path("/dev/full")}) {
        // Captures before the file is opened, because a folder or missing parent can fail on
        // opening, while /dev/full opens and fails only when data is flushed.
        LogCapture log;
        EventsFile file(path);
        file.WriteLine("{\"a\":1}");
        file.WriteLine("{\"a\":2}");
        EXPECT_FALSE(file.Ok()) << path;
        size_t warnings = 0;
        for (const auto& line : log.Lines()) {
            // Adds 1 for a matching warning and 0 otherwise. Two writes follow each other, so a
            // warning per failed write would give at least 2.
            warnings += line.Level == Log::Level::Warning &&
                        line.Text.find("events file") != std::string::npos;
        }
        EXPECT_EQ(1u, warnings) << path;
    }
}

}  // namespace
}  // namespace mr
