#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/TraceRead.h"
#include "frame/boot/GameLayers.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/camera/VirtualCameraRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

using test::TraceEntry;

struct Level1Run {
    test::ProcessResult Process;
    std::vector<TraceEntry> Samples;
    std::vector<TraceEntry> Events;
    std::string StoredMoney;

    std::vector<TraceEntry> EventsNamed(const std::string& name) const {
        std::vector<TraceEntry> found;
        std::copy_if(Events.begin(), Events.end(), std::back_inserter(found),
                     [&](const TraceEntry& e) { return e.Event == name; });
        return found;
    }
    // The last sample taken at or before `frame`; a sample is taken after its frame's events.
    const TraceEntry& SampleAt(int frame) const {
        const TraceEntry* found = &Samples.front();
        for (const TraceEntry& s : Samples) {
            if (s.Frame <= frame) {
                found = &s;
            }
        }
        return *found;
    }
    // The first sample that follows the events of `frame`.
    const TraceEntry& SampleAfter(int frame) const {
        for (const TraceEntry& s : Samples) {
            if (s.Frame >= frame) {
                return s;
            }
        }
        return Samples.back();
    }
};

void ReadTrace(const std::string& out, Level1Run& run) {
    for (TraceEntry& entry : test::ReadTrace(out)) {
        (entry.IsSample() ? run.Samples : run.Events).push_back(std::move(entry));
    }
}

// A new game booted headless: the boot scene opens the saved level, level 1, which the
// pointer script plays; then the money the store kept.
Level1Run PlayLevel1(const std::filesystem::path& script, int frames) {
    test::TempDir dir;
    const std::string store = (dir.Path() / "store.db").string();
    Level1Run run;
    run.Process =
        test::RunGameProcess({"headless", "--frames", std::to_string(frames), "--seed", "7",
                              "--store", store, "--input", script.string(), "--trace"},
                             true);
    ReadTrace(run.Process.Out, run);
    run.StoredMoney = test::RunGameProcess({"store", "get", "PlayerMoney", "--store", store}).Out;
    return run;
}

// The scripts beside this test, in the source tree next to the game's data.
const std::filesystem::path Scripts =
    std::filesystem::path(MR_SOURCE_DATA_DIR).parent_path() / "tests" / "e2e" / "data";

// The scripted player of tests/e2e/data/FirstLevel.jsonl steers as a player would: through a
// gate of each group, into the low wall of each pair, onto the cheapest destructible block, along
// the coin lines, into the brick walls that fill the rage meter, and on to the finisher.
class FirstLevel : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _steered = new Level1Run(PlayLevel1(Scripts / "FirstLevel.jsonl", 3600));
    }
    static void TearDownTestSuite() {
        delete _steered;
        _steered = nullptr;
    }

    static Level1Run* _steered;
};

Level1Run* FirstLevel::_steered = nullptr;

TEST_F(FirstLevel, BootsIntoLevelOneAndEachGateTurnsTheRunnerIntoItsMonster) {
    const Level1Run& run = *_steered;
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    EXPECT_NE(run.Process.Out.find("scene 1 Level1"), std::string::npos) << run.Process.Out;
    ASSERT_FALSE(run.Samples.empty());
    EXPECT_EQ("Runner", run.Samples.front().Keys.at("monster"));

    // One gate of each group, the first early on the first road, the second before the
    // walls of the second road; the groups are filled from the owned monsters, so the two
    // gates passed on different sides bring different start monsters.
    std::vector<TraceEntry> gates = run.EventsNamed("gate");
    ASSERT_EQ(2u, gates.size()) << run.Process.Out;
    EXPECT_NEAR(30.0f, run.SampleAfter(gates[0].Frame).Number("z"), 2.0f);
    EXPECT_NEAR(172.0f, run.SampleAfter(gates[1].Frame).Number("z"), 2.0f);
    EXPECT_NE(gates[0].Keys.at("monster"), gates[1].Keys.at("monster"));
    std::vector<TraceEntry> changes = run.EventsNamed("monster_changed");
    ASSERT_EQ(2u, changes.size());
    for (size_t i = 0; i < gates.size(); ++i) {
        const std::string kind = gates[i].Keys.at("monster");
        EXPECT_NE("Runner", kind);
        EXPECT_EQ(gates[i].Frame, changes[i].Frame);
        EXPECT_EQ(kind, changes[i].Keys.at("monster"));
        EXPECT_EQ(kind, run.SampleAfter(gates[i].Frame).Keys.at("monster"));
    }
}

TEST_F(FirstLevel, TheNewMonsterSmashesTheWallsItRunsIntoAndPaysForEachHit) {
    const Level1Run& run = *_steered;
    ASSERT_FALSE(run.Samples.empty()) << run.Process.Out;
    std::vector<TraceEntry> broken = run.EventsNamed("wall_broken");
    // The low wall of each pair.
    ASSERT_GE(broken.size(), 2u);
    const int gateFrame = run.EventsNamed("gate").at(0).Frame;
    EXPECT_GT(broken[0].Frame, gateFrame) << "the first wall stands after the gate";
    // Every hit on the first wall costs the runner one health: 3 for a wall of 3.
    EXPECT_EQ(run.SampleAt(gateFrame).Number("health") - 3.0f,
              run.SampleAfter(broken[0].Frame).Number("health"));
    // The runner stands at the wall while it smashes it and runs on once it is down.
    const float atWall = run.SampleAt(broken[0].Frame).Number("z");
    EXPECT_NEAR(atWall, run.SampleAt(broken[0].Frame - 30).Number("z"), 1.0f);
    EXPECT_GT(run.SampleAt(broken[0].Frame + 60).Number("z"), atWall + 3.0f);
}

TEST_F(FirstLevel, CoinsAreStoredAsTheyAreTaken) {
    const Level1Run& run = *_steered;
    std::vector<TraceEntry> coins = run.EventsNamed("coin");
    // The start line, the line beside the first walls, the jump and the line after it, the
    // line beside the second walls and the line after the wall group.
    ASSERT_GE(coins.size(), 20u) << run.Process.Out;
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_EQ(std::to_string(i + 1), coins[i].Keys.at("money")) << "coin " << i;
    }
    EXPECT_EQ(std::to_string(coins.size()) + "\n", run.StoredMoney);
    EXPECT_EQ(std::to_string(coins.size()), run.Samples.back().Keys.at("money"));
}

TEST_F(FirstLevel, SmashingFillsTheRageMeterAndRageBurstsTheWallGroupForFree) {
    const Level1Run& run = *_steered;
    std::vector<TraceEntry> broken = run.EventsNamed("wall_broken");
    ASSERT_FALSE(broken.empty()) << run.Process.Out;
    // Three hits on the first wall, 0.05 each.
    EXPECT_NEAR(0.15f, run.SampleAfter(broken[0].Frame).Number("rage"), 1e-3f);

    std::vector<TraceEntry> on = run.EventsNamed("rage_on");
    std::vector<TraceEntry> off = run.EventsNamed("rage_off");
    ASSERT_EQ(1u, on.size());
    ASSERT_EQ(1u, off.size());
    EXPECT_GT(run.SampleAfter(on[0].Frame).Number("rage"), 0.9f);
    // Both walls of the group burst together in rage mode, and the runner pays nothing.
    std::vector<TraceEntry> burst;
    std::copy_if(broken.begin(), broken.end(), std::back_inserter(burst),
                 [&](const TraceEntry& e) { return e.Frame > on[0].Frame; });
    ASSERT_EQ(2u, burst.size());
    EXPECT_EQ(burst[0].Frame, burst[1].Frame);
    EXPECT_LT(burst[0].Frame, off[0].Frame);
    EXPECT_EQ(run.SampleAfter(on[0].Frame).Number("health"),
              run.SampleAfter(burst[0].Frame + 1).Number("health"));
    EXPECT_EQ(0.0f, run.Samples.back().Number("rage"));
}

TEST_F(FirstLevel, ASteeringPlayerReachesTheFinisherAlive) {
    const Level1Run& run = *_steered;
    ASSERT_GE(run.Samples.size(), 2u) << run.Process.Out;
    EXPECT_TRUE(run.EventsNamed("death").empty());
    const TraceEntry& last = run.Samples.back();
    EXPECT_GT(last.Number("health"), 0.0f);
    // The finisher at z = 300 stops the runner at its attack point, 3 units on, in front of the
    // boss; without a tap the fight never starts and the runner stays there.
    EXPECT_EQ("Road2", last.Keys.at("segment"));
    EXPECT_NEAR(303.0f, last.Number("z"), 0.1f);
    EXPECT_FLOAT_EQ(last.Number("z"), run.Samples[run.Samples.size() - 2].Number("z"));
}

// The view during the same run, played in this process: the follow camera shakes when the
// runner breaks a destructible block, and rage mode shows the rage camera until it ends.
TEST(FirstLevelView, TheFollowCameraShakesAtTheBlocksAndRageShowsTheRageCamera) {
    MemoryKeyValueStore store;
    World world(GameWorldOptions(&store, 7));
    world.SetSceneList(SceneList::LoadDefault());
    world.Require<Input>().SetSource(InputScript::Load(Scripts / "FirstLevel.jsonl"));
    world.LoadSceneNow(0);
    std::vector<std::string> views;  // the live camera, each time it changes
    float shake = 0.0f;
    for (int frame = 0; frame < 3600; ++frame) {
        world.Frame(1.0f / 60.0f);
        VirtualCamera* live = world.Require<VirtualCameraRegistry>().Live();
        ASSERT_NE(nullptr, live) << frame;
        if (views.empty() || views.back() != live->GetObject().Name()) {
            views.push_back(live->GetObject().Name());
        }
        if (const CameraNoise* noise = live->GetComponent<CameraNoise>()) {
            shake = std::max(shake, noise->AmplitudeGain());
        }
    }
    // The finisher's fight camera takes over when the runner reaches it.
    EXPECT_EQ((std::vector<std::string>{"MainCamera", "RageCamera", "MainCamera", "FightCamera"}),
              views);
    EXPECT_GT(shake, 0.5f);
}

// A player who only taps to start runs down the middle into every wall pair and brick wall.
TEST(FirstLevelUnsteered, RunningIntoEverythingEndsInDeathBeforeTheEnd) {
    test::TempDir dir;
    const std::filesystem::path script = dir.Path() / "tap.jsonl";
    std::ofstream(script) << "{\"frame\": 20, \"x\": 540, \"y\": 900, \"down\": true}\n"
                             "{\"frame\": 22, \"x\": 540, \"y\": 900, \"down\": false}\n";
    Level1Run run = PlayLevel1(script, 3600);
    ASSERT_EQ(0, run.Process.ExitCode) << run.Process.Out;
    ASSERT_EQ(1u, run.EventsNamed("death").size()) << run.Process.Out;
    const TraceEntry& last = run.Samples.back();
    EXPECT_LE(last.Number("health"), 0.0f);
    EXPECT_LT(last.Number("z"), 300.0f);
    EXPECT_FLOAT_EQ(last.Number("z"), run.Samples[run.Samples.size() - 2].Number("z"));
    // What it took before dying stays paid.
    EXPECT_EQ(std::to_string(run.EventsNamed("coin").size()) + "\n", run.StoredMoney);
}

}  // namespace
}  // namespace mr
