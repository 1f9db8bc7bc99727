#pragma once

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/rage/RageScene.h"

namespace mr::test {

// The player rig with its rage meter, a trigger capsule on the runner (what lava, electric
// gates and fall volumes meet) and one on the start body (what breakable and passive traps
// meet). Physics steps at the frame rate, so one frame is one contact step.
struct TrapScene {
    TrapScene() {
        rig.world.GetTime().SetFixedDeltaTime(Frame60);
        AddCapsule(*rig.runner);
        AddCapsule(rig.boy->GetObject());
        rig.Frame();
    }

    static void AddCapsule(SceneObject& object) {
        CapsuleCollider* capsule = object.AddComponent<CapsuleCollider>();
        capsule->SetIsTrigger(true);
    }

    // An inactive object with a trigger box of `size`, far off the road until `MoveToRunner`.
    SceneObject* MakeVolume(const char* name, const Vec3& size) {
        SceneObject* object = rig.world.CreateObject(name);
        object->SetActive(false);
        object->GetTransform().SetPosition(Away);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        return object;
    }
    // The object set just ahead of the runner, so the runner enters it on the next step.
    void MoveToRunner(SceneObject& object, float ahead = 0.0f) {
        object.GetTransform().SetPosition(rig.runner->GetTransform().Position() +
                                          Vec3(0.0f, 0.0f, ahead));
    }
    int HealthValue() { return rig.player->Health().CurrentValue(); }
    float Force() const { return meter.rage->Force(); }

    static constexpr Vec3 Away{40.0f, 0.0f, 40.0f};
    RageScene meter{0.0f};
    PlayerRig& rig = meter.rig;
};

}  // namespace mr::test
