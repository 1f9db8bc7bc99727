#include <benchmark/benchmark.h>

#include <stdexcept>

#include "movement/MovementSystem.h"
#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"

namespace mr {
namespace {

// One frame of the level scene while the runner jumps without end: a new jump every 42
// frames (the jump lasts 0.7 s), so every timed frame lifts all 43 monster bodies of the rig.
// Compare with BM_LevelFrameWithPlayerRig, the same frame on the ground.
void BM_LevelFrameJumping(benchmark::State& state) {
    MemoryKeyValueStore store;
    World world({&store, 1});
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
        if (frames % 42 == 0) {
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
BENCHMARK(BM_LevelFrameJumping);

}  // namespace
}  // namespace mr
