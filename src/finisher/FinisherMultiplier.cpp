/*
 * Turns the first boss part entering the trigger into an Activated event and then switches itself
 * off. Enabling subscribes to the trigger and disabling drops that subscription, so the enabled
 * state is what keeps the wall armed.
 */
#include "finisher/FinisherMultiplier.h"

#include <stdexcept>

#include "finisher/BossPart.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/relays/EventCollider.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherMultiplier);

void FinisherMultiplier::Fields(FieldVisitor& v) {
    v("_trigger", _trigger);
}

void FinisherMultiplier::Awake() {
    Require(_trigger, "_trigger");
}

void FinisherMultiplier::OnEnable() {
    if (EventCollider* trigger = _trigger.Get()) {
        _triggerEntered =
            trigger->TriggerEnter.Connect(this, &FinisherMultiplier::OnTriggerEntered);
    }
}

void FinisherMultiplier::OnDisable() {
    _triggerEntered.Reset();
}

void FinisherMultiplier::SetMultiplier(int value) {
    _multiplier = value;
    // Raised even when the value is unchanged.
    Updated.Raise();
}

void FinisherMultiplier::OnTriggerEntered(Collider& other) {
    if (other.GetObject().GetComponent<BossPart>() == nullptr) {
        return;
    }
    ApplyToPlayer(other.AttachedBody());
}

void FinisherMultiplier::ApplyToPlayer(Rigidbody* body) {
    // Listeners run while the wall is still enabled; disabling it afterwards is what stops later
    // parts from raising Activated again.
    Activated.Raise(_multiplier, body);
    SetEnabled(false);
}

}  // namespace mr
