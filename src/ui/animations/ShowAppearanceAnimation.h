#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class CanvasGroupElement;

// Pops its own object in when the element is shown: at once visible at scale 0, then after
// `_showDelay` seconds it grows to full size over `_animationDuration` seconds. Listens while
// enabled. A scheduled growth runs even if the element is hidden in between.
class ShowAppearanceAnimation : public Component {
    MR_COMPONENT(ShowAppearanceAnimation)

public:
    void Show();

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Appear();

    ObjectRef<CanvasGroupElement> _canvasGroupElement;
    float _showDelay = 2.0f;
    float _animationDuration = 0.5f;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
