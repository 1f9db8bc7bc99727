#include <benchmark/benchmark.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/tweens/TweenSystem.h"
#include "platform/tweens/Tweens.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

class HitCounter : public Component {
    MR_COMPONENT(HitCounter)

public:
    int Hits = 0;
    void Operations(OperationTable& table) override {
        table.Add("Hit", [this] { ++Hits; });
    }
};

// A monster-like machine: a looping run with a footstep event, an attack with a hit event
// and an exit back, bool parameters checked every step.
constexpr const char* Monster = R"({
  "parameters": [{"name": "Run", "type": "bool"}, {"name": "Attack", "type": "bool"},
                 {"name": "Idle", "type": "bool"}, {"name": "Die", "type": "bool"}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "transitions": [
      {"to": "Run", "conditions": [{"parameter": "Run"}]},
      {"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
    {"name": "Run", "length": 0.6, "loop": true, "events": [{"time": 0.3, "operation": "Hit"}],
     "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]},
                     {"to": "Idle", "conditions": [{"parameter": "Idle"}]}]},
    {"name": "Attack", "length": 0.8, "events": [{"time": 0.4, "operation": "Hit"}],
     "transitions": [{"to": "Run", "exitTime": 1, "conditions": [{"parameter": "Run"}]}]},
    {"name": "Die", "length": 1}
  ],
  "anyState": [{"to": "Die", "conditions": [{"parameter": "Die"}]}]
})";

// One animation step of `range(0)` animators, all running with an event every 0.6 s.
void BM_AnimatorStep(benchmark::State& state) {
    World world;
    auto controller = AnimatorController::FromJson(Json::parse(Monster), "bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = world.CreateObject("Monster" + std::to_string(i));
        o->AddComponent<HitCounter>();
        auto* a = o->AddComponent<Animator>();
        a->SetController(controller);
        a->SetBool("Run", true);
    }
    AnimationSystem& system = world.Require<AnimationSystem>();
    for (auto _ : state) {
        system.AnimationStep(Frame60);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorStep)->Arg(1000);

class Owner : public Component {
    MR_COMPONENT(Owner)
};

// One tween step with `range(0)` running tweens (scale and local position, half each).
void BM_TweenStep(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Transform*> targets;
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    for (int i = 0; i < count; ++i) {
        targets.push_back(&world.CreateObject("Target" + std::to_string(i))->GetTransform());
    }
    TweenSystem& system = world.Require<TweenSystem>();
    // Long enough never to finish while measured.
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            Tweens::Scale(*owner, *targets[i], 2.0f, 1e6f);
        } else {
            Tweens::MoveLocal(*owner, *targets[i], {0, 1, 0}, 1e6f).SetEase(Ease::OutBack);
        }
    }
    for (auto _ : state) {
        system.TweenStep(Frame60);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Arg(100);

// Starting 100 tweens that each finish at their first step: set-up, completion and clean-up.
void BM_TweenStartAndFinish(benchmark::State& state) {
    World world;
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    Transform& target = world.CreateObject("Target")->GetTransform();
    TweenSystem& system = world.Require<TweenSystem>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            Tweens::Scale(*owner, target, 1.0f, 0.0f);
        }
        system.TweenStep(Frame60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenStartAndFinish);

}  // namespace
}  // namespace mr
