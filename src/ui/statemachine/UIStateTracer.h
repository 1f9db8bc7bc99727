#pragma once

#include "platform/core/Component.h"
#include "platform/events/Subscription.h"

namespace mr {

class UIScreenState;

// Feeds the run's trace with `screen name=<type>` for every screen the level's UI state
// machine enters. It finds the machine in the service container when enabled: the level
// bootstrapper registers it before any other component's creation.
class UIStateTracer : public Component {
    MR_COMPONENT(UIStateTracer)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEntered(UIScreenState& state);

    SubscriptionSet _subscriptions;
};

}  // namespace mr
