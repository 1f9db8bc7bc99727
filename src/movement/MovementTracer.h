#pragma once

#include "movement/MovementSystem.h"
#include "platform/core/Component.h"
#include "platform/events/Subscription.h"

namespace mr {

class TraceLine;

// Feeds the run's trace with the movement of the `MovementSystem` on its object: the sample
// keys x, y, z (world position), offset, segment (the current segment's object name, "-"
// when none) and distance, and an event `path_changed segment=<name>` at every segment
// change. Put it on the objects worth tracing; it costs nothing when no host traces.
class MovementTracer : public Component {
    MR_COMPONENT(MovementTracer)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Keys(TraceLine& line) const;
    void OnPathChanged(PathSegment& segment);

    ObjectRef<MovementSystem> _movement;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
