#pragma once

#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace mr {

// A control that raises `OnClick` when clicked (pressed and released over it) while it is
// interactable. Its look comes from the graphics on its object and below, which also make the
// area that catches the pointer.
class Button final : public Component, public IPointerClickHandler {
    MR_COMPONENT(Button)

public:
    void Fields(FieldVisitor& v) override;

    // The button's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own switch, and every canvas group above allows interaction, and it is active and
    // enabled.
    bool IsInteractable() const;

    // The click listeners.
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _interactable = true;
};

}  // namespace mr
