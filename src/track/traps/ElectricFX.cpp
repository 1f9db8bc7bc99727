/*
 * Spins the effect in a routine that Start launches and that takes one step a frame. The gates
 * found through the parents end it: their event clears `_active`, and the routine leaves its loop
 * at the next check.
 */
#include "track/traps/ElectricFX.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/traps/ElectricGates.h"

namespace mr {

MR_REGISTER_COMPONENT(ElectricFX);

void ElectricFX::Fields(FieldVisitor& v) {
    v("_rotationSpeed", _rotationSpeed);
}

void ElectricFX::Awake() {
    _electricGates = GetComponentInParent<ElectricGates>();
}

void ElectricFX::ListenToGates(SubscriptionSet& subscriptions) {
    // Without gates nothing is connected, and the effect simply spins on.
    if (ElectricGates* gates = _electricGates.Get()) {
        subscriptions += gates->Deactivated.Connect(this, &ElectricFX::OnDeactivated);
    }
}

void ElectricFX::Start() {
    StartRoutine(Spin());
}

Routine ElectricFX::Spin() {
    while (_active) {
        // Turning the rotation alone keeps the effect where it is.
        Transform& transform = GetTransform();
        // The step is per frame, not per second: at 10 degrees a full turn takes 36 frames,
        // however long they last.
        const Quat turn = glm::angleAxis(glm::radians(_rotationSpeed), Axis::Forward);
        transform.SetRotation(turn * transform.Rotation());
        co_await NextFrame();
    }
}

}  // namespace mr
