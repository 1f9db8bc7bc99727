#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

using test::TraceEntry;

const std::filesystem::path Scripts =
    std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

// A new game booted headless with a fixed seed, played by `script`; the trace's events and the
// saved game afterwards.
struct Played {
    test::ProcessResult Process;
    std::vector<TraceEntry> Events;
    Json SavedGame;

    std::vector<TraceEntry> Named(const std::string& name, int fromFrame = 0,
                                  int toFrame = 1 << 30) const {
        std::vector<TraceEntry> found;
        for (const TraceEntry& e : Events) {
            if (e.Event == name && e.Frame >= fromFrame && e.Frame <= toFrame) {
                found.push_back(e);
            }
        }
        return found;
    }
    std::vector<int> Values(const std::string& name, const std::string& key, int fromFrame,
                            int toFrame) const {
        std::vector<int> values;
        for (const TraceEntry& e : Named(name, fromFrame, toFrame)) {
            values.push_back(static_cast<int>(e.Number(key)));
        }
        return values;
    }
};

Played Play(const std::filesystem::path& script, int frames) {
    test::TempDir dir;
    const std::string store = (dir.Path() / "store.db").string();
    Played run;
    run.Process =
        test::RunGameProcess({"headless", "--frames", std::to_string(frames), "--seed", "7",
                              "--store", store, "--input", script.string(), "--trace"},
                             true);
    for (TraceEntry& entry : test::ReadTrace(run.Process.Out)) {
        if (!entry.IsSample()) {
            run.Events.push_back(std::move(entry));
        }
    }
    std::string text = test::RunGameProcess({"store", "get", "GameData", "--store", store}).Out;
    run.SavedGame = Json::parse(Json::parse(text).get<std::string>());
    return run;
}

// Level 1 steered as a player would (tests/e2e/data/FirstLevel.jsonl), tapping through the
// fight and the won-level screens, then level 2 started, won the same way, and level 3 loaded.
// The hint shows 0.8 s (48 frames) after the trigger; the taps begin before it.
TEST(FinisherFlow, TwoLevelsWonInARowWithTheirOwnDamageAndHealth) {
    const Played run = Play(Scripts / "TwoLevelsWon.jsonl", 7500);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    const std::vector<TraceEntry> finishers = run.Named("finisher");
    ASSERT_EQ(finishers.size(), 2u) << run.Process.Out;
    int firstMultiplier = 0;
    struct Level {
        int N, Damage, Health;
    };
    const std::vector<Level> levels = {{1, 20, 60}, {2, 25, 75}};
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        const int from = finishers[i].Frame;
        const int to = i + 1 < finishers.size() ? finishers[i + 1].Frame : 1 << 30;
        const std::vector<TraceEntry> start = run.Named("fight_start", from, to);
        ASSERT_EQ(start.size(), 1u) << level.N;
        EXPECT_GT(start[0].Frame, from + 48) << level.N;
        EXPECT_EQ(start[0].Number("health"), level.Health) << level.N;
        EXPECT_EQ(start[0].Number("damage"), level.Damage) << level.N;
        EXPECT_EQ(run.Values("boss_hit", "health", from, to),
                  (std::vector<int>{2 * level.Damage, level.Damage, 0}))
            << level.N;
        ASSERT_EQ(run.Named("boss_defeated", from, to).size(), 1u) << level.N;
        const std::vector<TraceEntry> rest = run.Named("boss_rest", from, to);
        ASSERT_EQ(rest.size(), 1u) << level.N;
        // Rests at a wall of this level's line, which counts on from the last level's amount.
        const int amount = static_cast<int>(rest[0].Number("multiplier"));
        EXPECT_GT(amount, firstMultiplier) << level.N;
        EXPECT_LE(amount, firstMultiplier + 9 * 10) << level.N;
        EXPECT_EQ((amount - firstMultiplier) % 10, 0) << level.N;
        firstMultiplier = amount;
        const std::vector<TraceEntry> won = run.Named("level_won", from, to);
        ASSERT_EQ(won.size(), 1u) << level.N;
        EXPECT_GT(won[0].Number("score"), 0.0f);
        EXPECT_TRUE(run.Named("level_lost", from, to).empty()) << level.N;
    }
    EXPECT_NE(run.Process.Out.find("scene 3 Level3"), std::string::npos) << run.Process.Out;
    EXPECT_EQ(run.SavedGame["FiniserData"]["FirstMultiplierValue"], firstMultiplier);
    EXPECT_EQ(run.SavedGame["LevelData"]["LevelSerialNumber"], 3);
}

// The same steered level 1 with only the tap that dismisses the hint (its punch lands by
// itself): the boss's blows take the player's health to 0 and the level is lost, once.
TEST(FinisherFlow, WithoutTapsTheBossWinsAndTheLevelIsLostOnce) {
    test::TempDir dir;
    const std::filesystem::path script = dir.Path() / "hint-tap-only.jsonl";
    std::filesystem::copy_file(Scripts / "FirstLevel.jsonl", script);
    std::ofstream(script, std::ios::app) << R"({"frame": 2600, "x": 540, "y": 900, "down": true}
{"frame": 2602, "x": 540, "y": 900, "down": false}
)";
    const Played run = Play(script, 3600);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    ASSERT_EQ(run.Named("fight_start").size(), 1u) << run.Process.Out;
    EXPECT_EQ(run.Values("boss_hit", "health", 0, 1 << 30), (std::vector<int>{40}));
    const std::vector<int> blows = run.Values("player_hit", "health", 0, 1 << 30);
    ASSERT_FALSE(blows.empty());
    EXPECT_LE(blows.size(), 7u);
    EXPECT_EQ(blows.back(), 0);
    EXPECT_EQ(run.Named("level_lost").size(), 1u);
    EXPECT_EQ(run.Named("death").size(), 1u);
    EXPECT_TRUE(run.Named("boss_defeated").empty());
    EXPECT_TRUE(run.Named("level_won").empty());
    EXPECT_EQ(run.SavedGame["FiniserData"]["FirstMultiplierValue"], 0);
    EXPECT_EQ(run.SavedGame["LevelData"]["LevelSerialNumber"], 1);
}

// Level 3 has stickmen: a runner that only taps to start tramples some of them, so the boss is
// pushed with that share of the full force and comes to rest inside the line, not at its end.
TEST(FinisherFlow, TheTrampledStickmenShareSetsHowFarTheBossFlies) {
    test::TempDir dir;
    const std::filesystem::path script = dir.Path() / "level3.jsonl";
    {
        std::ofstream out(script);
        out << R"({"frame": 20, "x": 540, "y": 900, "down": true})"
            << "\n"
            << R"({"frame": 22, "x": 540, "y": 900, "down": false})"
            << "\n";
        for (int frame = 2530; frame < 2900; frame += 12) {
            out << R"({"frame": )" << frame << R"(, "x": 540, "y": 900, "down": true})"
                << "\n"
                << R"({"frame": )" << frame + 2 << R"(, "x": 540, "y": 900, "down": false})"
                << "\n";
        }
    }
    const test::ProcessResult process = test::RunGameProcess(
        {"headless", "--scene", std::string(MR_SOURCE_DATA_DIR) + "/scenes/Level3.json", "--frames",
         "3200", "--seed", "7", "--store", (dir.Path() / "store.db").string(), "--input",
         script.string(), "--trace"},
        true);
    int dead = 0;
    int total = 0;
    int rest = -1;
    for (const TraceEntry& e : test::ReadTrace(process.Out)) {
        if (e.Event == "stickman") {
            dead = static_cast<int>(e.Number("dead"));
            total = static_cast<int>(e.Number("total"));
        } else if (e.Event == "boss_rest") {
            rest = static_cast<int>(e.Number("multiplier"));
        }
    }
    ASSERT_GT(dead, 0) << process.Out;
    ASSERT_LT(dead, total);
    EXPECT_GT(rest, 10) << process.Out;
    EXPECT_LT(rest, 90);
}

}  // namespace
}  // namespace mr
