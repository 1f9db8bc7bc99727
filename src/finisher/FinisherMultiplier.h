#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace mr {

class Collider;
class EventCollider;
class Rigidbody;

// A multiplier wall behind the boss. It carries a money amount and is passed once, by the
// first part of the boss's body that enters its trigger; the runner and anything else go
// through without effect.
class FinisherMultiplier : public Component {
    MR_COMPONENT(FinisherMultiplier)

public:
    // The amount and the body of the boss part that entered (null for a part without one).
    Event<int, Rigidbody*> Activated;
    // The amount changed.
    Event<> Updated;

    int Multiplier() const { return _multiplier; }
    void SetMultiplier(int value);
    // Raises Activated with the amount, then disarms the wall by disabling this component.
    void ApplyToPlayer(Rigidbody* body);

    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::logic_error naming the object when `_trigger` is not set.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTriggerEntered(Collider& other);

    ObjectRef<EventCollider> _trigger;
    int _multiplier = 0;
    Subscription _triggerEntered;
};

}  // namespace mr
