#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

#include "finisher/Boss.h"
#include "finisher/BossFight.h"
#include "frame/boot/GameLayers.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/IInputSource.h"
#include "platform/input/Input.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// Taps the start control, then taps every 10 frames from `tapsFrom` on.
class Taps final : public IInputSource {
public:
    explicit Taps(int64_t tapsFrom) : _tapsFrom(tapsFrom) {}
    InputState Read(int64_t frame) override {
        InputState state;
        state.ScreenSize = {1080.0f, 1920.0f};
        state.PointerPosition = {540.0f, 900.0f};
        state.PointerDown = frame == 2 || frame == 3 || (frame >= _tapsFrom && frame % 10 == 0);
        return state;
    }

private:
    int64_t _tapsFrom;
};

// The plain level scene (one straight road and the finisher) played up to the boss's death: the
// runner reaches the finisher, taps through the fight, and the third punch releases the boss into
// the line.
struct BeatenBoss {
    BeatenBoss() : World(GameWorldOptions(&Store, 11)) {
        auto progress = std::make_shared<ProgressService>();
        SaveLoadService saveLoad(progress, Store);
        progress->SetGameData(GameData::CreateNewGameData());
        saveLoad.Save();
        World.SetSceneList(SceneList::LoadDefault());
        World.Require<Input>().SetSource(std::make_unique<Taps>(600));
        World.LoadSceneFileNow((DataFolder::Get() / "scenes" / "Level.json").string());
        Fight = World.FindFirstActive<BossFight>();
        for (int frame = 0; frame < 3000 && !Fight->CurrentBoss()->IsDead(); ++frame) {
            World.Frame(1.0f / 60.0f);
        }
    }
    MemoryKeyValueStore Store;
    mr::World World;
    BossFight* Fight = nullptr;
};

// The knock-back: the two seconds after the boss's death in which its body flies through the
// nine multiplier walls, each breaking into pieces with a burst, colour blends and the follow
// camera, until it settles (the win itself, 1.8 s after the last wall, opens the won-level
// screens and is not part of it). One iteration times these 120 frames of game logic and
// physics; the counters give the mean and the busiest frame of all iterations.
void BM_FightKnockBackFrames(benchmark::State& state) {
    constexpr int Frames = 120;
    double busiest = 0.0;
    double total = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<BeatenBoss>();
        state.ResumeTiming();
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            level->World.Frame(1.0f / 60.0f);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            busiest = std::max(busiest, us);
            total += us;
            ++frames;
        }
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["frame_mean_us"] = total / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["busiest_frame_us"] = busiest;
}
BENCHMARK(BM_FightKnockBackFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace mr
