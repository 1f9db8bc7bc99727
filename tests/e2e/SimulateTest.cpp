#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace mr {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The CSV's rows split into cells, header first.
Rows ReadCsv(const std::string& text) {
    Rows rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

test::ProcessResult Simulate(std::vector<std::string> args) {
    args.insert(args.begin(), "simulate");
    return test::RunGameProcess(args);
}

// A seed replays the same games byte for byte, and runs spread over job processes join into
// the table one process writes.
TEST(Simulate, ASeedReplaysTheSameTableWhetherPlayedInOneProcessOrInJobs) {
    const std::vector<std::string> game = {"--levels", "2", "--seed", "7", "--runs", "3"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = game;
        args.insert(args.end(), extra.begin(), extra.end());
        return Simulate(args);
    };
    test::ProcessResult first = with({});
    test::ProcessResult again = with({});
    test::ProcessResult jobs = with({"--jobs", "2"});
    ASSERT_EQ(0, first.ExitCode) << first.Out;
    ASSERT_EQ(0, jobs.ExitCode) << jobs.Out;
    EXPECT_EQ(first.Out, again.Out);
    EXPECT_EQ(first.Out, jobs.Out);

    Rows rows = ReadCsv(first.Out);
    ASSERT_EQ(1u + 2 * 3, rows.size()) << first.Out;
    EXPECT_EQ("run", rows[0][0]);
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[0].size(), rows[i].size()) << first.Out;
        EXPECT_EQ(std::to_string(7 + (i - 1) / 2), rows[i][0]) << "runs by seed";
    }
}

// The good player lives through the first level; the idle one, who never steers, runs into
// the walls and dies there, and plays it again.
TEST(Simulate, TheGoodPlayerGetsThroughTheFirstLevelWhereTheIdleOneDies) {
    test::TempDir dir;
    for (const char* policy : {"good", "idle"}) {
        const std::string out = (dir.Path() / policy).string();
        test::ProcessResult run =
            Simulate({"--levels", "2", "--seed", "3", "--policy", policy, "--out", out});
        ASSERT_EQ(0, run.ExitCode) << policy;
        std::ifstream csv(out + "/simulate.csv");
        std::stringstream text;
        text << csv.rdbuf();
        Rows rows = ReadCsv(text.str());
        ASSERT_EQ(3u, rows.size()) << text.str();
        const bool good = std::string(policy) == "good";
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(good, rows[i][4] != "lost") << policy << ": " << text.str();
        }
        // Losing replays level 1; getting through goes on to level 2.
        EXPECT_EQ(good ? "2" : "1", rows[2][2]) << policy;
    }
}

TEST(Simulate, RefusesAnUnknownPolicy) {
    EXPECT_EQ(2, Simulate({"--levels", "1", "--policy", "lucky"}).ExitCode);
}

}  // namespace
}  // namespace mr
