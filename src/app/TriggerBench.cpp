#include "app/TriggerBench.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace mr {
namespace {

// Moves its object along z by a fixed distance each physics step. The place is computed from
// the step count, not summed up, so a long run ends where it should.
class BenchMover : public Component {
    MR_COMPONENT(BenchMover)

public:
    double StepLength = 0.0;
    int Entered = 0;
    int Exited = 0;

protected:
    void FixedUpdate() override {
        ++_steps;
        GetTransform().SetPosition(Vec3(0.0f, 0.0f, static_cast<float>(StepLength * _steps)));
    }
    void OnTriggerEnter(Collider&) override { ++Entered; }
    void OnTriggerExit(Collider&) override { ++Exited; }

private:
    int64_t _steps = 0;
};

// Brackets the physics stage: one clock system runs before the physics world in each fixed
// step and one after it, so the figure is the physics step and not the frame around it.
class StepClock : public WorldSystem {
public:
    StepClock(std::chrono::steady_clock::time_point& started, std::chrono::duration<double>* spent)
        : _started(started), _spent(spent) {}
    void PhysicsStep(float) override {
        if (_spent == nullptr) {
            _started = std::chrono::steady_clock::now();
        } else {
            *_spent += std::chrono::steady_clock::now() - _started;
        }
    }

private:
    std::chrono::steady_clock::time_point& _started;
    std::chrono::duration<double>* _spent;
};

}  // namespace

TriggerBenchResult RunTriggerBench(int count, int steps) {
    if (count <= 0 || steps <= 0) {
        throw std::invalid_argument("the trigger bench needs a count and steps above 0");
    }
    constexpr float Step = 1.0f / 60.0f;
    World world;
    world.GetTime().SetFixedDeltaTime(Step);
    std::chrono::steady_clock::time_point started;
    std::chrono::duration<double> physics{0.0};
    world.AddSystem(std::make_unique<StepClock>(started, nullptr));
    world.Require<PhysicsWorld>();
    world.AddSystem(std::make_unique<StepClock>(started, &physics));
    const auto buildStart = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        SceneObject* box = world.CreateObject("Box" + std::to_string(i));
        box->GetTransform().SetPosition(Vec3(0.0f, 0.0f, static_cast<float>(i + 1)));
        auto* volume = box->AddComponent<BoxCollider>();
        volume->SetSize(Vec3(0.6f));
        volume->SetIsTrigger(true);
    }
    SceneObject* runner = world.CreateObject("Runner");
    runner->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* mover = runner->AddComponent<BenchMover>();
    mover->StepLength = static_cast<double>(count + 1) / steps;
    world.Frame(0.0f);  // creation and first-frame notices, outside the frame figure
    const std::chrono::duration<double> build = std::chrono::steady_clock::now() - buildStart;

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        world.Frame(Step);
    }
    const std::chrono::duration<double> frames = std::chrono::steady_clock::now() - start;
    return {mover->Entered, mover->Exited, physics.count() * 1e6 / steps,
            frames.count() * 1e6 / steps, build.count() * 1e3};
}

}  // namespace mr
