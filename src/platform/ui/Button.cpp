/*
 * Passes pointer clicks on to the OnClick listeners, provided the button may be used at the moment
 * of the click.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/CanvasGroup.h"

namespace mr {

MR_REGISTER_COMPONENT(Button);

void Button::Fields(FieldVisitor& v) {
    v("_interactable", _interactable);
}

bool Button::IsInteractable() const {
    // Looked up on each call, so a change in a group above counts at once; the walk through the
    // ancestors comes last.
    return _interactable && IsActiveAndEnabled() && CanvasGroup::On(GetObject()).Interactable;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        OnClick.Raise();
    }
}

}  // namespace mr
