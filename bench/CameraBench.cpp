#include <benchmark/benchmark.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/World.h"

namespace mr {
namespace {

// A frame of a level's cameras: the run, rage, zone and fight cameras following and looking
// at a moving target, one of them shaking, the brain picking and blending.
void BM_CameraFrame(benchmark::State& state) {
    World world;
    SceneObject* eye = world.CreateObject("Main Camera");
    eye->AddComponent<Camera>();
    eye->AddComponent<CameraBrain>();
    SceneObject* target = world.CreateObject("Target");
    for (int i = 0; i < 6; ++i) {
        SceneObject* o = world.CreateObject("Shot");
        auto* shot = o->AddComponent<VirtualCamera>();
        shot->SetPriority(i);
        shot->SetFollow(target);
        shot->SetLookAt(target);
        if (i == 5) {
            o->AddComponent<CameraNoise>();
        }
    }
    float z = 0.0f;
    for (auto _ : state) {
        target->GetTransform().SetPosition({0, 0, z += 0.1f});
        world.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CameraFrame);

}  // namespace
}  // namespace mr
