#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/resources/DataFolder.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

// A component with an empty Update and a few typical fields.
class BenchMover : public Component {
    MR_COMPONENT(BenchMover)
public:
    float Speed = 0.0f;
    std::string Label;
    ObjectRef<SceneObject> Target;
    void Fields(FieldVisitor& v) override {
        v("_speed", Speed);
        v("_label", Label);
        v("_target", Target);
    }

protected:
    void Update() override {}
};
MR_REGISTER_COMPONENT(BenchMover);

namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// A data folder of its own in a fresh temp folder, the previous one restored afterwards.
class TempData {
public:
    TempData() : _previous(DataFolder::Get()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mr-core-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temp folder from " + pattern);
        }
        _dir = pattern;
        DataFolder::Set(_dir);
    }
    ~TempData() {
        DataFolder::Set(_previous);
        std::filesystem::remove_all(_dir);
    }
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;

    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = _dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path _previous;
    std::filesystem::path _dir;
};

// One frame of a world whose objects each hold one component with an empty Update, flat or
// below a chain of ancestors (activity is looked up through them).
void BM_FrameEmptyUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int depth = static_cast<int>(state.range(1));
    World world;
    SceneObject* parent = nullptr;
    for (int d = 0; d < depth; ++d) {
        parent = world.CreateObject("Level" + std::to_string(d), parent);
    }
    for (int i = 0; i < count; ++i) {
        world.CreateObject("Mover", parent)->AddComponent<BenchMover>();
    }
    world.Frame(Frame60);  // the Start notices
    for (auto _ : state) {
        world.Frame(Frame60);
    }
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameEmptyUpdate)
    ->Args({10000, 0})
    ->Args({10000, 8})
    ->ArgNames({"components", "depth"})
    ->Unit(benchmark::kMicrosecond);

// A level-sized scene: 100 groups of 20 objects, each with a component whose reference
// points at its group's first object.
std::string GenerateScene(int groups, int perGroup) {
    std::string text = R"({"objects": [)";
    for (int g = 0; g < groups; ++g) {
        text += g ? "," : "";
        text += R"({"name": "Group)" + std::to_string(g) + R"(", "position": [0, 0, )" +
                std::to_string(g * 10) + R"(], "children": [)";
        for (int i = 0; i < perGroup - 1; ++i) {
            text += i ? "," : "";
            text += R"({"name": "Block)" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(i % 5) + R"(, 0, 0.5], "rotation": [0, 45, 0],)" +
                    R"("components": [{"type": "BenchMover", "_speed": 1.5, "_label": "b",)" +
                    R"("_target": "Group)" + std::to_string(g) + R"(/Block0"}]})";
        }
        text += "]}";
    }
    return text + "]}";
}

void BM_LoadScene2000Objects(benchmark::State& state) {
    TempData data;
    auto file = data.Write("scenes/Big.json", GenerateScene(100, 20));
    World world;
    for (auto _ : state) {
        // Each load also destroys the previous copy of the scene, as a level change does.
        world.LoadSceneFileNow(file.string());
    }
    benchmark::DoNotOptimize(world.Roots().size());
    state.counters["objects"] = static_cast<double>(2000);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

constexpr const char* SmallTemplate = R"({
  "name": "Coin", "components": [{"type": "BenchMover", "_speed": 2.0, "_target": "Body"}],
  "children": [{"name": "Body", "position": [0, 0.5, 0],
                "components": [{"type": "BenchMover", "_target": "."}]},
               {"name": "Shine", "children": [{"name": "Spark"}]}]})";

// Frees the copies under `parent` every 1,000 copies, untimed, so memory stays flat.
void ClearEveryThousand(benchmark::State& state, World& world, SceneObject& parent, int& made) {
    if (++made % 1000 != 0) {
        return;
    }
    state.PauseTiming();
    for (Transform* child : parent.GetTransform().Children()) {
        world.Destroy(&child->GetObject());
    }
    world.Frame(Frame60);
    state.ResumeTiming();
}

// Copies of a four-object template, freed in batches outside the timing.
void BM_InstantiateSmallTemplate(benchmark::State& state) {
    TempData data;
    data.Write("templates/Coin.json", SmallTemplate);
    auto coin = Template::Load("Coin");
    World world;
    SceneObject* parent = world.CreateObject("Track");
    int made = 0;
    for (auto _ : state) {
        world.Instantiate(*coin, parent);
        ClearEveryThousand(state, world, *parent, made);
    }
}
BENCHMARK(BM_InstantiateSmallTemplate)->Unit(benchmark::kMicrosecond);

// The same tree copied from a live object (fields written out and read back).
void BM_InstantiateLiveCopy(benchmark::State& state) {
    TempData data;
    data.Write("templates/Coin.json", SmallTemplate);
    World world;
    SceneObject* original = world.Instantiate(*Template::Load("Coin"));
    SceneObject* parent = world.CreateObject("Track");
    int made = 0;
    for (auto _ : state) {
        world.Instantiate(*original, parent);
        ClearEveryThousand(state, world, *parent, made);
    }
}
BENCHMARK(BM_InstantiateLiveCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mr
