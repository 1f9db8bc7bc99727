/*
 * Combines the fade, interaction and raycast settings of the canvas groups on an object and up its
 * parent chain. The result is worked out on each call and not stored, so a changed group or a new
 * parent counts at the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldVisitor& v) {
    v("_alpha", _alpha);
    v("_interactable", _interactable);
    v("_blocksRaycasts", _blocksRaycasts);
    v("_ignoreParentGroups", _ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::On(const SceneObject& object) {
    Effect effect;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
                continue;
            }
            // Nested fades multiply: 0.5 inside 0.5 gives 0.25.
            effect.Alpha *= group->_alpha;
            effect.Interactable = effect.Interactable && group->_interactable;
            effect.BlocksRaycasts = effect.BlocksRaycasts && group->_blocksRaycasts;
            // Only noted here, so the remaining groups on this object still count whatever their
            // order; the walk ends before the parent. A disabled group was skipped above and
            // cannot stop it.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

}  // namespace mr
