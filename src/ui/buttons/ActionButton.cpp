/*
 * Connects a UI button's click to the Action of a derived class, with the button looked up once in
 * Awake.
 */
#include "ui/buttons/ActionButton.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace mr {

void ActionButton::Awake() {
    _button = GetComponent<Button>();
    // Called only for its exception, so a missing button is reported at start-up and not at the
    // first use.
    RequiredButton();
}

Button& ActionButton::RequiredButton() const {
    if (Button* button = _button.Get()) {
        return *button;
    }
    throw std::logic_error(std::string(TypeName()) + " on \"" + GetObject().Path() +
                           "\" needs a Button on the same object");
}

void ActionButton::ListenToClicks(SubscriptionSet& subscriptions) {
    if (Button* button = _button.Get()) {
        subscriptions += button->OnClick.Connect(this, &ActionButton::Action);
    }
}

void ActionButton::SetInteractable(bool interactable) {
    RequiredButton().SetInteractable(interactable);
}

// Without a button this answers false, whereas SetInteractable throws.
bool ActionButton::IsInteractable() const {
    const Button* button = _button.Get();
    return button != nullptr && button->IsInteractable();
}

}  // namespace mr
