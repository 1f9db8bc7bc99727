#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

const std::string Xvfb = test::VirtualDisplayPrefix();

std::vector<std::string> EventLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("e ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A window session driven by a pointer script is recorded; its recording, played headless
// with nothing else given, brings the same events in the same frames.
TEST(ReplayTest, AWindowSessionsRecordingPlaysTheSameHeadless) {
    if (test::RunGameProcess({}, true, "command -v xvfb-run >/dev/null || exit 97; true; ")
            .ExitCode == 97) {
        GTEST_SKIP() << "xvfb-run is not installed (package xvfb): no X server for the window";
    }
    test::TempDir dir;
    const std::string store = (dir.Path() / "store.db").string();
    const auto window = test::RunGameProcess(
        {"--store", store, "--frames", "520", "--input",
         (fs::path(MR_SOURCE_DATA_DIR).parent_path() / "tests/e2e/data/FirstLevel.jsonl").string(),
         "--seed", "4", "--date", "2024-03-05", "--trace"},
        false, Xvfb);
    if (window.ExitCode != 0 && window.Out.empty()) {
        GTEST_SKIP() << "no window could be opened here";
    }
    ASSERT_EQ(0, window.ExitCode);
    std::vector<fs::path> recordings;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "replays")) {
        recordings.push_back(entry.path());
    }
    ASSERT_EQ(1u, recordings.size());

    const fs::path replayEvents = dir.Path() / "replay-events.jsonl";
    const auto replay =
        test::RunGameProcess({"headless", "--frames", "520", "--input", recordings[0].string(),
                              "--trace", "--events", replayEvents.string()});
    ASSERT_EQ(0, replay.ExitCode);
    const std::vector<std::string> played = EventLines(window.Out);
    EXPECT_GE(played.size(), 8u);  // coins, a gate and a wall at least
    EXPECT_NE(std::string::npos, window.Out.find(" gate monster=")) << window.Out;
    EXPECT_EQ(played, EventLines(replay.Out));
    // The analytics too, with the recorded date: the same lines in the same frames.
    const std::vector<std::string> analytics = Lines(dir.Path() / "events.jsonl");
    EXPECT_NE(std::string::npos, analytics.front().find("app_open"));
    EXPECT_EQ(analytics, Lines(replayEvents));
}

}  // namespace
}  // namespace mr
