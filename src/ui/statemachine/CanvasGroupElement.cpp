/*
 * Switches a UI element through its canvas group and announces full shows and hides by event. Show
 * and Hide get the group through Group, which also works before Awake has run.
 */
#include "ui/statemachine/CanvasGroupElement.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace mr {

MR_REGISTER_COMPONENT(CanvasGroupElement);

void CanvasGroupElement::Awake() {
    _canvasGroup = &RequireComponent<CanvasGroup>();
}

CanvasGroup& CanvasGroupElement::Group() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        return *group;
    }
    // Before its creation notice (an element on an object never activated yet).
    _canvasGroup = &RequireComponent<CanvasGroup>();
    return *_canvasGroup;
}

void CanvasGroupElement::Show() {
    // Activation comes first, so listeners that connect when they are enabled are in place before
    // OnShow is raised.
    GetObject().SetActive(true);
    CanvasGroup& group = Group();
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    OnShow.Raise();
}

void CanvasGroupElement::Hide() {
    CanvasGroup& group = Group();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    OnHide.Raise();
}

// Interaction and input blocking keep their state and no event is raised, so an element made
// invisible this way can still take input.
void CanvasGroupElement::SetVisible(bool visible) {
    Group().SetAlpha(visible ? 1.0f : 0.0f);
}

void CanvasGroupElement::SetActive(bool active) {
    GetObject().SetActive(active);
}

}  // namespace mr
