#include <benchmark/benchmark.h>

#include <stdexcept>

#include "frame/boot/GameLayers.h"
#include "movement/MovementSystem.h"
#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"

namespace mr {
namespace {

// Frames of the level scene while the player runs: the full player rig (all 43 monster bodies
// present, one active), its movement, steering, jumps and camera, and the road. With
// `jumpEvery` > 0 a new jump starts every that many frames. Every 588 frames (a whole number
// of 42-frame jumps) the runner is put back at the start of the road, outside the timing, so
// every timed frame is a running one.
void RunLevelFrames(benchmark::State& state, int jumpEvery) {
    MemoryKeyValueStore store;
    World world(GameWorldOptions(&store, 1));
    world.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
    auto* player = world.FindFirstActive<Player>();
    auto* movement = world.FindFirstActive<MovementSystem>();
    if (player == nullptr || movement == nullptr || movement->FirstRoad() == nullptr) {
        throw std::logic_error("the level scene has no running player on a road");
    }
    world.Frame(1.0f / 60.0f);
    player->StartMove();
    int frames = 0;
    for (auto _ : state) {
        if (jumpEvery > 0 && frames % jumpEvery == 0) {
            player->JumpUp();
        }
        world.Frame(1.0f / 60.0f);
        if (++frames == 588) {
            state.PauseTiming();
            frames = 0;
            movement->GetTransform().SetPosition(Vec3(0.0f));
            movement->Init(*movement->FirstRoad());
            state.ResumeTiming();
        }
    }
}

void BM_LevelFrameWithPlayerRig(benchmark::State& state) {
    RunLevelFrames(state, 0);
}
BENCHMARK(BM_LevelFrameWithPlayerRig);

// The same frame while the runner jumps without end (a jump lasts 0.7 s, 42 frames), so every
// timed frame lifts all the monster bodies of the rig.
void BM_LevelFrameJumping(benchmark::State& state) {
    RunLevelFrames(state, 42);
}
BENCHMARK(BM_LevelFrameJumping);

}  // namespace
}  // namespace mr
