#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/TapRun.h"

namespace mr {
namespace {

// A straight road with, in this order: a jump platform at z 10, a coin of 5 at 20, a gate
// group whose left gate stands on the runner's line at 30, a wall of 4 health at 45 and one
// of 600 at 60 that the monster dies against. Tap to start, no steering.
TEST(TrackEvents, EachThingOnTheTrackShowsInTheTraceWhenItHappens) {
    const test::TapRun run =
        test::PlayTapOnly((std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() /
                           "tests/e2e/data/TrackEvents.json")
                              .string(),
                          1100);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    std::vector<test::TraceEntry> trace = run.Trace;

    std::vector<std::string> events;
    std::vector<int> wallHealth;
    std::string gateMonster;
    for (size_t i = 0; i < trace.size(); ++i) {
        const test::TraceEntry& line = trace[i];
        if (line.IsSample()) {
            continue;
        }
        if (line.Event == "wall_hit") {
            wallHealth.push_back(std::stoi(line.Keys.at("health")));
            continue;
        }
        // Only the events of the things on this track: others (rage, paths) may come and go.
        static const std::set<std::string> TrackThings{"coin", "gate", "monster_changed",
                                                       "wall_broken", "death"};
        if (TrackThings.count(line.Event) == 0) {
            continue;
        }
        events.push_back(line.Event);
        if (line.Event == "coin") {
            EXPECT_EQ("5", line.Keys.at("money"));
        } else if (line.Event == "gate") {
            gateMonster = line.Keys.at("monster");
            ASSERT_LT(i + 1, trace.size());
            EXPECT_EQ("monster_changed", trace[i + 1].Event);
            EXPECT_EQ(gateMonster, trace[i + 1].Keys["monster"]);
        } else if (line.Event == "wall_broken") {
            ASSERT_FALSE(wallHealth.empty());
            EXPECT_EQ(0, wallHealth.back());
        }
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"coin", "gate", "monster_changed", "wall_broken", "death"}))
        << run.Process.Out;
    ASSERT_GE(wallHealth.size(), 5u) << run.Process.Out;
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0, 599}),
              std::vector<int>(wallHealth.begin(), wallHealth.begin() + 5));

    // The samples: the drawn body rises over the jump platform and lands again while the
    // runner stays on the road; the balance and the monster follow the events.
    float highest = 0.0f;
    float lastBodyY = 0.0f;
    std::string lastMonster;
    std::string lastMoney;
    for (const test::TraceEntry& line : trace) {
        if (!line.IsSample()) {
            continue;
        }
        EXPECT_EQ("0.000", line.Keys.at("y")) << line.Frame;
        lastBodyY = std::stof(line.Keys.at("body_y"));
        if (line.Frame < 150) {
            highest = std::max(highest, lastBodyY);
        }
        if (line.Frame == 60 || line.Frame == 150) {
            EXPECT_FLOAT_EQ(1.0f, lastBodyY) << line.Frame;
        }
        lastMonster = line.Keys.at("monster");
        lastMoney = line.Keys.at("money");
    }
    EXPECT_GT(highest, 2.5f);
    EXPECT_FLOAT_EQ(1.0f, lastBodyY);
    EXPECT_EQ(gateMonster, lastMonster);
    EXPECT_EQ("5", lastMoney);
}

}  // namespace
}  // namespace mr
