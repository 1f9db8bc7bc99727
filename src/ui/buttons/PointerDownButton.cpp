#include "ui/buttons/PointerDownButton.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

MR_REGISTER_COMPONENT(PointerDownButton);

void PointerDownButton::Fields(FieldVisitor& v) {
    v("_button", _button);
}

void PointerDownButton::OnPointerDown(const PointerEvent&) {
    ActionButton* button = &Require(_button, "_button");
    // A hidden or locked button stays silent on a press too.
    if (button->IsInteractable()) {
        button->Action();
    }
}

}  // namespace mr
