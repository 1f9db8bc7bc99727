#include <benchmark/benchmark.h>

#include "frame/boot/GameLayers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/serialization/JsonFields.h"
#include "track/walls/Wall.h"

namespace mr {
namespace {

// A wall of `blocks` blocks from the game's template built in its first frame, then smashed
// one hit of 1 at a time until it is gone: the cost of a wall's whole life.
void BM_WallBuildAndSmash(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    const auto source = Template::Load("Wall");
    for (auto _ : state) {
        World world(GameWorldOptions(nullptr, 0));
        Wall* wall = world.Instantiate(*source)->GetComponent<Wall>();
        LoadContext context;
        LoadFields(*wall, Json{{"_startCountBlocks", blocks}, {"_startHealth", blocks * 2}},
                   context);
        world.Frame(1.0f / 60.0f);
        while (wall->CurrentHealth() > 0.0f) {
            wall->TakeDamage(1);
        }
        benchmark::DoNotOptimize(wall->Blocks().size());
    }
}
BENCHMARK(BM_WallBuildAndSmash)->Arg(2)->Arg(8);

}  // namespace
}  // namespace mr
