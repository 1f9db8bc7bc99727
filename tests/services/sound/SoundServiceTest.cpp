/*
 * Listens to the sound service through an output that only logs what it is given. The first test
 * drives the service directly, the second lets a loaded level and its gameplay events drive it,
 * and the last runs the same level with no output. In the second, sound is turned off through the
 * saved settings rather than on the service, and takes effect within a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/events/GameplayEvents.h"
#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/services/Services.h"
#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "services/sound/SoundService.h"

namespace mr {
namespace {

// Remembers what it was asked to play.
struct FakeOutput : ISoundOutput {
    // Kept apart from the output because the service takes ownership of that; the test holds a
    // second shared pointer to the log and reads it from there.
    struct Log {
        std::vector<SoundSamples> Played;
        std::vector<SoundSamples> Loops;
        int Stops = 0;
    };
    explicit FakeOutput(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void Play(SoundSamples samples, float) override { log->Played.push_back(samples); }
    void Loop(SoundSamples samples, float) override { log->Loops.push_back(samples); }
    void StopAll() override { ++log->Stops; }
    std::shared_ptr<Log> log;
};

TEST(SoundService, TheSwitchSilencesCuesAndBringsTheStageLoopBack) {
    World world;
    auto log = std::make_shared<FakeOutput::Log>();
    world.AddSystem(std::make_unique<SoundService>(world, std::make_unique<FakeOutput>(log)));
    SoundService& sound = world.Require<SoundService>();

    sound.Play(SoundCue::Coin);
    sound.Play(SoundCue::Coin);
    ASSERT_EQ(2u, log->Played.size());
    EXPECT_EQ(log->Played[0], log->Played[1]) << "a cue is made once and shared";
    sound.PlayStageLoop(2);
    sound.PlayStageLoop(2);
    ASSERT_EQ(1u, log->Loops.size()) << "the same stage does not restart its loop";

    sound.SetActive(false);
    EXPECT_EQ(1, log->Stops);
    sound.Play(SoundCue::Gate);
    // No loop starts while the sound is off, but the service notes stage 3, so the count stays at
    // 1 until the switch comes back.
    sound.PlayStageLoop(3);
    EXPECT_EQ(2u, log->Played.size());
    EXPECT_EQ(1u, log->Loops.size());

    sound.SetActive(true);
    ASSERT_EQ(2u, log->Loops.size()) << "the loop of the stage set while off resumes";
    // The first loop belongs to stage 2 and the second to stage 3, so equal samples would mean the
    // old stage had resumed.
    EXPECT_NE(log->Loops[0], log->Loops[1]);
    sound.Play(SoundCue::Gate);
    EXPECT_EQ(3u, log->Played.size());

    // A missing output is refused at construction; a silent service is had by adding none, as in
    // the last test.
    EXPECT_THROW(SoundService(world, nullptr), std::invalid_argument);
}

// A level heard through an output: the stage's loop and the cues of what happens in it, all
// of them silenced by the saved game's sound setting.
TEST(SoundService, ALevelPlaysItsStageLoopAndCuesUntilTheSettingTurnsSoundOff) {
    // Declared before the world, which is given its address: locals are destroyed in reverse
    // order, so the store outlives the world.
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    auto log = std::make_shared<FakeOutput::Log>();
    // Added before the level loads. The last test adds no service and still finds one after
    // loading, but without an output.
    world.AddSystem(std::make_unique<SoundService>(world, std::make_unique<FakeOutput>(log)));
    world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(0, world.Require<SoundService>().StageLoop());
    ASSERT_EQ(1u, log->Loops.size());

    GameplayEvents& events = world.Require<GameplayEvents>();
    events.CoinTaken.Raise(5);
    events.WallBroken.Raise();
    events.RageStarted.Raise();
    EXPECT_EQ(3u, log->Played.size());

    auto progress = Services::Container().Single<IProgressService>();
    ASSERT_NE(nullptr, progress);
    progress->GameData()->Settings.SoundActive = false;
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(1, log->Stops);
    events.CoinTaken.Raise(6);
    EXPECT_EQ(3u, log->Played.size());
}

// Without an output (headless) nothing is made or played.
TEST(SoundService, WithoutAnOutputALevelIsSilent) {
    MemoryKeyValueStore store;
    World world{{&store, 0}};
    world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
    world.Frame(1.0f / 60.0f);
    world.Require<GameplayEvents>().CoinTaken.Raise(1);
    EXPECT_FALSE(world.Require<SoundService>().HasOutput());
    // -1 means no stage loop was set, while 0 is a real stage, the one the level reports in the
    // test above.
    EXPECT_EQ(-1, world.Require<SoundService>().StageLoop());
}

}  // namespace
}  // namespace mr
