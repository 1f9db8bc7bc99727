#include <benchmark/benchmark.h>

#include <stdexcept>

#include "movement/MovementSystem.h"
#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"

namespace mr {
namespace {

// One frame of the level scene while the player runs: the full player rig (all 43 monster
// bodies present, one active), its movement, steering, jumps and camera, and the road.
// Every 600 frames the runner is put back at the start of the road, outside the timing, so
// every timed frame is a running one.
void BM_LevelFrameWithPlayerRig(benchmark::State& state) {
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
        world.Frame(1.0f / 60.0f);
        if (++frames == 600) {
            state.PauseTiming();
            frames = 0;
            movement->GetTransform().SetPosition(Vec3(0.0f));
            movement->Init(*movement->FirstRoad());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LevelFrameWithPlayerRig);

}  // namespace
}  // namespace mr
