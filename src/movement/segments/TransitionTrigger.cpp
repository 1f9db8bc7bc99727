/*
 * Turns a box volume and a body on one object into a sensor that passes entering colliders to the
 * subscribers of `Triggered`.
 */
#include "movement/segments/TransitionTrigger.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(TransitionTrigger);

void TransitionTrigger::Awake() {
    _boxCollider = GetComponent<BoxCollider>();
    _body = GetComponent<Rigidbody>();
    if (!_boxCollider || !_body) {
        throw std::invalid_argument(
            ErrorText(" needs a BoxCollider and a Rigidbody on the same object"));
    }
    // Both lookups are checked first, so an incomplete object throws before either component is
    // altered.
    _boxCollider->SetIsTrigger(true);
    _body->SetIsKinematic(true);
}

void TransitionTrigger::OnTriggerEnter(Collider& other) {
    Triggered.Raise(other);
}

void TransitionTrigger::DeactivateTrigger() {
    if (BoxCollider* volume = _boxCollider.Get()) {
        volume->SetIsTrigger(false);
    }
}

}  // namespace mr
