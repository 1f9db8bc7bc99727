#include <gtest/gtest.h>

#include <filesystem>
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

// Every level of the scene list can be won: the good player, from a new game, wins levels 1
// to 20 in order (a lost level is played again), each within the time a level may take and
// with its wall amount paid.
TEST(Simulate, TheGoodPlayerWinsEveryLevelOfTheList) {
    test::ProcessResult run = Simulate({"--levels", "26", "--seed", "1"});
    ASSERT_EQ(0, run.ExitCode);
    Rows rows = ReadCsv(run.Out);
    int next = 1;
    for (size_t i = 1; i < rows.size() && next <= 20; ++i) {
        ASSERT_EQ(std::to_string(next), rows[i][2]) << "levels in order\n" << run.Out;
        if (rows[i][4] == "won") {
            EXPECT_GT(std::stoi(rows[i][7]), 0) << "wall amount of level " << next;
            EXPECT_LT(std::stof(rows[i][5]), 90.0f) << "time of level " << next;
            // A won level pays at least its coins; upgrades bought before the run are not
            // taken off it.
            EXPECT_GE(std::stof(rows[i][8]), 1.0f) << "multiplier of level " << next;
            ++next;
        } else {
            EXPECT_EQ("lost", rows[i][4]) << "level " << next << "\n" << run.Out;
        }
    }
    EXPECT_EQ(21, next) << run.Out;
}

// Two policies run into one report folder: each keeps its CSV, and the plots and the index
// cover both.
TEST(Simulate, TheReportGathersEveryPolicyRunIntoItsFolder) {
    test::TempDir dir;
    const std::string report = (dir.Path() / "report").string();
    for (const char* policy : {"good", "idle"}) {
        ASSERT_EQ(0, Simulate({"--levels", "1", "--policy", policy, "--report", report}).ExitCode);
    }
    for (const char* file :
         {"good.csv", "idle.csv", "win_rate.png", "earnings.png", "health.png", "time.png"}) {
        EXPECT_GT(std::filesystem::file_size(dir.Path() / "report" / file), 100u) << file;
    }
    std::ifstream html(dir.Path() / "report" / "index.html");
    std::stringstream text;
    text << html.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("<h2>Policy good</h2>"));
    EXPECT_NE(std::string::npos, text.str().find("<h2>Policy idle</h2>"));
    EXPECT_NE(std::string::npos, text.str().find("<img src=\"win_rate.png\""));
}

// A level that cannot be built ends the simulation with an error naming its file, instead of
// the game trying to load it again for ever.
TEST(Simulate, StopsWhenALevelCannotBeBuilt) {
    test::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::copy(MR_SOURCE_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::ofstream(data / "scenes" / "Level2.json") << "{}";
    test::ProcessResult run = test::RunGameProcess(
        {"simulate", "--levels", "3", "--seed", "3", "--data", data.string()}, true);
    EXPECT_EQ(1, run.ExitCode) << run.Out;
    EXPECT_NE(std::string::npos, run.Out.find("Level2.json")) << run.Out;
    EXPECT_NE(std::string::npos, run.Out.find("a scene failed to load")) << run.Out;
}

TEST(Simulate, RefusesAnUnknownPolicy) {
    EXPECT_EQ(2, Simulate({"--levels", "1", "--policy", "lucky"}).ExitCode);
}

}  // namespace
}  // namespace mr
