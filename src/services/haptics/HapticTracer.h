#pragma once

#include "platform/core/Component.h"
#include "platform/events/Subscription.h"
#include "platform/sdk/HapticType.h"

namespace mr {

// Feeds the run's trace with `haptic type=<preset>` for every pulse the world's haptics really
// play (none while vibration is switched off).
class HapticTracer : public Component {
    MR_COMPONENT(HapticTracer)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayed(HapticType type);

    SubscriptionSet _subscriptions;
};

}  // namespace mr
