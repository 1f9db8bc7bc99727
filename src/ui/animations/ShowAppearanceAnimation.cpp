/*
 * Plays a delayed entrance when the element reports that it was shown. Show makes it visible at no
 * size and schedules Appear by its operation name, and Appear starts the growth.
 */
#include "ui/animations/ShowAppearanceAnimation.h"

#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {

MR_REGISTER_COMPONENT(ShowAppearanceAnimation);

void ShowAppearanceAnimation::Fields(FieldVisitor& v) {
    v("_canvasGroupElement", _canvasGroupElement);
    v("_showDelay", _showDelay);
    v("_animationDuration", _animationDuration);
}

void ShowAppearanceAnimation::Operations(OperationTable& table) {
    table.Add("Appear", [this] { Appear(); });
}

void ShowAppearanceAnimation::OnEnable() {
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        _subscriptions += element->OnShow.Connect(this, &ShowAppearanceAnimation::Show);
    }
}

void ShowAppearanceAnimation::OnDisable() {
    // Dropping the connection here keeps the next OnEnable from adding a second one, which would
    // run Show twice for one event.
    _subscriptions.Clear();
}

void ShowAppearanceAnimation::Show() {
    // The scale goes to 0 before the element turns visible, so it is not seen at its old size.
    GetTransform().SetLocalScale(Vec3(0.0f));
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        element->SetVisible(true);
    }
    Invoke("Appear", _showDelay);
}

void ShowAppearanceAnimation::Appear() {
    Tweens::Scale(*this, GetTransform(), 1.0f, _animationDuration);
}

}  // namespace mr
