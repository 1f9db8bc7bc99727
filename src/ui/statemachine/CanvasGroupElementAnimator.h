#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class AnimationPlayer;
class CanvasGroupElement;

// Plays every animation of `_animations` from its start each time the UI element on its own
// object is shown (a screen's panels sliding in). It listens while enabled, so the first show
// of an element whose object was inactive until then is heard too.
class CanvasGroupElementAnimator : public Component {
    MR_COMPONENT(CanvasGroupElementAnimator)

public:
    void Fields(FieldVisitor& v) override;

protected:
    // Takes the CanvasGroupElement of its object; throws std::logic_error when there is none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayAll();

    std::vector<ObjectRef<AnimationPlayer>> _animations;
    ObjectRef<CanvasGroupElement> _canvasGroupElement;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
