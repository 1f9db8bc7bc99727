#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class CanvasGroupElement;

// Lets a hidden element linger and shrink away: on hide it stays fully visible at full size
// for `_hideDelay` seconds, shrinks to nothing over `_animationDuration` seconds, and then the
// element turns invisible and its object inactive. Listens while enabled. Scheduled steps run
// even if the element is shown again in between; the last to run decides its look.
class HideDisappearanceAnimation : public Component {
    MR_COMPONENT(HideDisappearanceAnimation)

public:
    void Hide();

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Starts the shrinking (the name the scene's scheduled call uses).
    void Appear();
    void MakeInvisible();

    ObjectRef<CanvasGroupElement> _canvasGroupElement;
    float _hideDelay = 2.0f;
    float _animationDuration = 0.5f;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
