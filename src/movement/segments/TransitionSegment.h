#pragma once

#include "movement/segments/PathSegment.h"
#include "movement/segments/TransitionTrigger.h"
#include "platform/events/Subscription.h"

namespace mr {

class Collider;

// A segment that joins a road to the next: a runner whose volume enters `_trigger` is
// switched onto it at once, and carried along it at its own speed to the nearest target road.
class TransitionSegment : public PathSegment {
    MR_COMPONENT(TransitionSegment)

public:
    float Width() const override { return _width; }
    TransitionTrigger* Trigger() const { return _trigger.Get(); }
    // Listens to `trigger` instead of the trigger set in the scene.
    void SetTrigger(TransitionTrigger* trigger);

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void OnTriggered(Collider& entered);

    ObjectRef<TransitionTrigger> _trigger;
    float _width = 1.0f;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
