#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace mr {

// The entry of a transition: a box trigger volume on a kinematic body. Every volume that
// enters it is announced by `Triggered`.
class TransitionTrigger : public Component {
    MR_COMPONENT(TransitionTrigger)

public:
    // Makes the volume solid, so nothing triggers it any more (a falling runner must not be
    // carried onto the transition).
    void DeactivateTrigger();

    BoxCollider* Volume() const { return _boxCollider.Get(); }

    // The volume that entered.
    Event<Collider&> Triggered;

protected:
    // Looks up the box volume and the body, makes the volume a trigger and the body kinematic.
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    ObjectRef<BoxCollider> _boxCollider;
    ObjectRef<Rigidbody> _body;
};

}  // namespace mr
