#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Button;

// The base of the game's buttons: a click on the UI button of its own object runs `Action()`
// while this component is enabled.
class ActionButton : public Component {
public:
    virtual void Action() = 0;
    // The UI button's own interactable switch.
    void SetInteractable(bool interactable);
    // The UI button takes the pointer now: its own switch, the canvas groups above, active.
    bool IsInteractable() const;

protected:
    ActionButton() = default;
    // Takes the UI button of its object; throws std::logic_error when there is none.
    void Awake() override;

private:
    // Connected while this component is enabled.
    void ListenToClicks(SubscriptionSet& subscriptions);
    Button& RequiredButton() const;

    ObjectRef<Button> _button;
    EnabledListener _clicks{this, &ActionButton::ListenToClicks};
};

}  // namespace mr
