#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class SettingsButton;

// Feeds the run's trace with the settings button on its object: `setting <name>=on|off` when
// the level's set-up shows the saved state and after every toggle.
class SettingsTracer : public Component {
    MR_COMPONENT(SettingsTracer)

protected:
    // Throws std::logic_error when its object has no SettingsButton.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShown(bool active);

    ObjectRef<SettingsButton> _button;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
