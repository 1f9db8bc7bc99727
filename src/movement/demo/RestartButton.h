#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Button.h"

namespace mr {

// A UI button that reloads the active scene when clicked.
class RestartButton : public Component {
    MR_COMPONENT(RestartButton)

public:
    // Asks for the active scene again, by its build index, at the end of the frame.
    void Restart();

protected:
    void Awake() override;

private:
    // Connected while this component is enabled.
    void ListenToClicks(SubscriptionSet& subscriptions);
    ObjectRef<Button> _selfButton;
    EnabledListener _clicks{this, &RestartButton::ListenToClicks};
};

}  // namespace mr
