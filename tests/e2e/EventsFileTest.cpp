/*
 * Launches the headless game as a process and checks the events it records, one JSON object per
 * line, together with its exit code and output. Launches given the same temporary folder share one
 * store, which lets a test follow session numbers and days from one launch to the next. Unless a
 * test passes its own target, the events are read from events.jsonl beside that store.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

using test::TempDir;

// A line that is not valid JSON throws and fails the test; a missing file gives an empty list.
std::vector<Json> ReadEvents(const std::filesystem::path& file) {
    std::vector<Json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        events.push_back(Json::parse(line));
    }
    return events;
}

// The comparison adds 1 for a match and 0 otherwise.
int CountNamed(const std::vector<Json>& events, const std::string& name) {
    int count = 0;
    for (const Json& event : events) {
        count += event["name"] == name;
    }
    return count;
}

// `more` goes after the fixed arguments. The caller owns `dir`, so calling again with the same one
// continues the same saved game.
test::ProcessResult Launch(const TempDir& dir, const std::string& date,
                           std::vector<std::string> more = {}) {
    std::vector<std::string> args{
        "headless", "--frames", "30", "--store", (dir.Path() / "store.db").string(),
        "--date",   date};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunGameProcess(args, true);
}

// Three launches on consecutive days: the session counts up, the day is registered once in
// its short form and the return is reported exactly once, on the second day.
TEST(EventsFile, ThreeLaunchesOnConsecutiveDays) {
    TempDir dir;
    std::vector<size_t> linesAfter;
    for (const char* date : {"2024-03-05", "2024-03-06", "2024-03-07"}) {
        ASSERT_EQ(0, Launch(dir, date).ExitCode) << date;
        // The file grows across launches, so these are running totals.
        linesAfter.push_back(ReadEvents(dir.Path() / "events.jsonl").size());
    }
    const std::vector<Json> events = ReadEvents(dir.Path() / "events.jsonl");
    std::vector<int> sessions;
    // Stays 0 if the return is never reported, which fails the check for 2 below.
    int returnLaunch = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& event = events[i];
        // Without the sdk condition, a game_start recorded for another sdk would add a session
        // number twice.
        if (event["name"] == "game_start" && event["sdk"] == "product") {
            sessions.push_back(event["params"]["session_id"]);
        }
        if (event["name"] == "ret_1") {
            EXPECT_EQ("attribution", event["sdk"]);
            EXPECT_EQ(Json::object(), event["params"]);
            // Finds the launch from the position of the line: with totals of 5, 11 and 16, index 5
            // is not below 5 but is below 11, so it belongs to launch 2.
            returnLaunch = i < linesAfter[0] ? 1 : i < linesAfter[1] ? 2 : 3;
        }
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3}), sessions);
    EXPECT_EQ(1, CountNamed(events, "ret_1"));
    EXPECT_EQ(2, returnLaunch);
    // Day, month and two-digit year of the first launch, 2024-03-05.
    EXPECT_EQ(1, CountNamed(events, "05/03/24"));
    const auto get = test::RunGameProcess(
        {"store", "get", "reg_day", "--store", (dir.Path() / "store.db").string()});
    // The store prints the value as JSON, hence the quotes; after three launches it still holds
    // the first day.
    EXPECT_EQ("\"05/03/24\"\n", get.Out);
}

// The ad settings are secrets of the build: neither the events nor the log may show them.
TEST(EventsFile, NeverHoldsTheAdKeyOrUnitIds) {
    TempDir dir;
    const std::string key(86, 'Q');
    // These assignments go in front of the command, so the trailing space must stay to separate
    // them from it.
    const std::string prefix = "MR_ADS_SDK_KEY=" + key +
                               " MR_ADS_INTERSTITIAL_AD_ID=1111111111111111"
                               " MR_ADS_REWARDED_AD_ID=2222222222222222"
                               " MR_ADS_BANNER_AD_ID=3333333333333333 ";
    // With "-" the events go to the process output, so one search covers both events and log.
    const auto run = test::RunGameProcess(
        {"headless", "--frames", "600", "--store", (dir.Path() / "store.db").string(), "--events",
         "-", "--date", "2024-03-05"},
        true, prefix);
    ASSERT_EQ(0, run.ExitCode) << run.Out;
    // Shows that events did reach the output; otherwise the searches below would pass on a run
    // that recorded nothing.
    EXPECT_NE(std::string::npos, run.Out.find("\"game_start\""));
    for (const std::string& secret :
         {key, std::string("1111111111111111"), std::string("2222222222222222"),
          std::string("3333333333333333")}) {
        EXPECT_EQ(std::string::npos, run.Out.find(secret)) << secret;
    }
}

// A folder, a read-only file or a full disk never stops the game: one warning, same run.
TEST(EventsFile, AnUnwritableEventsFileNeverStopsTheGame) {
    TempDir dir;
    const auto readOnly = dir.Path() / "readonly.jsonl";
    std::ofstream(readOnly) << "";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    // The targets fail at different moments: a folder and a read-only file cannot be opened for
    // writing, while /dev/full opens and then refuses the data as if the disk were full.
    for (const std::string& target :
         {dir.Path().string(), readOnly.string(), std::string("/dev/full")}) {
        const auto run = Launch(dir, "2024-03-05", {"--events", target});
        EXPECT_EQ(0, run.ExitCode) << target;
        EXPECT_NE(std::string::npos, run.Out.find("frames 30 scene 1")) << run.Out;
        if (target != readOnly.string() || geteuid() != 0) {  // root may write any file
            EXPECT_NE(std::string::npos, run.Out.find("cannot be written")) << target;
        }
    }
}

// Month 13 does not exist. Besides exit code 2, the absent events file shows that the run stopped
// before recording anything.
TEST(EventsFile, AWrongDateIsRefusedBeforeTheRun) {
    TempDir dir;
    const auto run = Launch(dir, "2024-13-01");
    EXPECT_EQ(2, run.ExitCode);
    EXPECT_NE(std::string::npos, run.Out.find("--date '2024-13-01' is not a day")) << run.Out;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "events.jsonl"));
}

}  // namespace
}  // namespace mr
