#pragma once

#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace mr {

// Relays the contact notices of the volume on its object as events, so components elsewhere
// (the finisher's multiplier walls) can listen to a volume they do not sit on. The arguments
// live only for the duration of the raise: listeners keep ObjectRefs, never the references.
class EventCollider : public Component {
    MR_COMPONENT(EventCollider)

public:
    // The volume that entered.
    Event<Collider&> TriggerEnter;
    Event<const Collision&> CollisionExit;
    Event<const Collision&> CollisionEnter;

protected:
    void OnTriggerEnter(Collider& other) override { TriggerEnter.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { CollisionEnter.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExit.Raise(collision); }
};

}  // namespace mr
