/*
 * Slides a door leaf when the trap gate above it in the hierarchy raises `Deactivated`. Awake must
 * find that gate before the listener connects; with none found, the door stays shut.
 */
#include "track/gates/GateDoor.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "track/gates/TrapGates.h"

namespace mr {

MR_REGISTER_COMPONENT(GateDoor);

void GateDoor::Fields(FieldVisitor& v) {
    v("_moveDistance", _moveDistance);
    v("_duration", _duration);
}

void GateDoor::Awake() {
    _trapGates = GetComponentInParent<TrapGates>();
}

void GateDoor::ListenToGates(SubscriptionSet& subscriptions) {
    if (TrapGates* gates = _trapGates.Get()) {
        subscriptions += gates->Deactivated.Connect(this, &GateDoor::OnDeactivated);
    }
}

void GateDoor::OnDeactivated() {
    Transform& door = GetTransform();
    // The end is relative to the current place: from local x 2.0 with `_moveDistance` 1.0 it
    // slides to 1.0.
    Tweens::MoveLocalAxis(*this, door, LocalAxis::X, door.LocalPosition().x - _moveDistance,
                          _duration);
}

}  // namespace mr
