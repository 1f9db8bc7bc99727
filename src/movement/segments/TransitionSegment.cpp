/*
 * Hands a moving object over to this segment when its collider enters the trigger. The
 * subscription follows the enabled state: OnEnable connects, OnDisable clears, and SetTrigger
 * swaps the source in between.
 */
#include "movement/segments/TransitionSegment.h"

#include "movement/MovementSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(TransitionSegment);

void TransitionSegment::Fields(FieldVisitor& v) {
    PathSegment::Fields(v);
    v("_trigger", _trigger);
    v("_width", _width);
}

void TransitionSegment::OnEnable() {
    Listen();
}

void TransitionSegment::SetTrigger(TransitionTrigger* trigger) {
    _subscriptions.Clear();
    _trigger = trigger;
    // While disabled only the reference is stored; connecting here too would subscribe twice once
    // OnEnable runs.
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

void TransitionSegment::Listen() {
    if (TransitionTrigger* trigger = _trigger.Get()) {
        _subscriptions += trigger->Triggered.Connect(this, &TransitionSegment::OnTriggered);
    }
}

void TransitionSegment::OnDisable() {
    _subscriptions.Clear();
}

void TransitionSegment::OnTriggered(Collider& entered) {
    // Colliders whose own object has no MovementSystem are ignored.
    if (auto* movement = entered.GetObject().GetComponent<MovementSystem>()) {
        movement->Transit(*this);
    }
}

}  // namespace mr
