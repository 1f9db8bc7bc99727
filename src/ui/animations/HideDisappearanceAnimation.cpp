/*
 * Plays a delayed exit when the element reports that it was hidden. Hide brings the element back
 * into view and schedules Appear, which starts the shrinking and schedules MakeInvisible for its
 * end.
 */
#include "ui/animations/HideDisappearanceAnimation.h"

#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {

MR_REGISTER_COMPONENT(HideDisappearanceAnimation);

void HideDisappearanceAnimation::Fields(FieldVisitor& v) {
    v("_canvasGroupElement", _canvasGroupElement);
    v("_hideDelay", _hideDelay);
    v("_animationDuration", _animationDuration);
}

void HideDisappearanceAnimation::Operations(OperationTable& table) {
    // Invoke is given these steps by name, so the strings here and in the Invoke calls have to
    // match.
    table.Add("Appear", [this] { Appear(); });
    table.Add("MakeInvisible", [this] { MakeInvisible(); });
}

void HideDisappearanceAnimation::OnEnable() {
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        _subscriptions += element->OnHide.Connect(this, &HideDisappearanceAnimation::Hide);
    }
}

void HideDisappearanceAnimation::OnDisable() {
    _subscriptions.Clear();
}

void HideDisappearanceAnimation::Hide() {
    // An earlier run leaves the scale at 0, so without this reset the element would linger unseen.
    GetTransform().SetLocalScale(Vec3(1.0f));
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        element->SetVisible(true);
    }
    Invoke("Appear", _hideDelay);
}

void HideDisappearanceAnimation::Appear() {
    Tweens::Scale(*this, GetTransform(), 0.0f, _animationDuration);
    // The same duration drives the tween and this delay; a shorter delay would cut the shrinking
    // off.
    Invoke("MakeInvisible", _animationDuration);
}

void HideDisappearanceAnimation::MakeInvisible() {
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        element->SetVisible(false);
        element->SetActive(false);
    }
}

}  // namespace mr
