/*
 * Links an element's OnShow event to a list of animation players. Awake finds the element,
 * OnEnable connects to it and OnDisable disconnects, so a show while this component is disabled
 * starts nothing.
 */
#include "ui/statemachine/CanvasGroupElementAnimator.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {

MR_REGISTER_COMPONENT(CanvasGroupElementAnimator);

void CanvasGroupElementAnimator::Fields(FieldVisitor& v) {
    v("_animations", _animations);
}

void CanvasGroupElementAnimator::Awake() {
    _canvasGroupElement = &RequireComponent<CanvasGroupElement>();
}

void CanvasGroupElementAnimator::OnEnable() {
    if (CanvasGroupElement* element = _canvasGroupElement.Get()) {
        _subscriptions += element->OnShow.Connect(this, &CanvasGroupElementAnimator::PlayAll);
    }
}

void CanvasGroupElementAnimator::OnDisable() {
    _subscriptions.Clear();
}

void CanvasGroupElementAnimator::PlayAll() {
    for (const ObjectRef<AnimationPlayer>& animation : _animations) {
        // Entries left empty, or whose player is gone, are skipped and the rest still play.
        if (AnimationPlayer* player = animation.Get()) {
            player->Play();
        }
    }
}

}  // namespace mr
