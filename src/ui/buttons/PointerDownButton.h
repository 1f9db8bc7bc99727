#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerHandlers.h"

namespace mr {

class ActionButton;

// Fires another button's action when the pointer goes down over its own object, instead of
// on the click (press and release): for controls that must answer at once, as a fight's taps.
class PointerDownButton : public Component, public IPointerDownHandler {
    MR_COMPONENT(PointerDownButton)

public:
    // Throws std::logic_error when `_button` is not set.
    void OnPointerDown(const PointerEvent& event) override;

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<ActionButton> _button;
};

}  // namespace mr
