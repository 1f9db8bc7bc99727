/*
 * Tints the pieces of a broken block and hides the debris object after a delay that counts only
 * time spent in Update.
 */
#include "track/walls/DestroyedBlock.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(DestroyedBlock);

void DestroyedBlock::Fields(FieldVisitor& v) {
    v("_timeToDestroy", _timeToDestroy);
    v("_currentTime", _currentTime);
}

void DestroyedBlock::SetColor(const Color& color) {
    // Searching from each child, not from this object, is what leaves the debris object's own
    // renderer untouched.
    for (Transform* child : GetTransform().Children()) {
        for (Renderer* renderer : child->GetObject().GetComponentsInChildren<Renderer>(true)) {
            renderer->MaterialInstance().SetColor("_Color", color);
        }
    }
}

void DestroyedBlock::Update() {
    // The counter is also a serialized field: loaded as 1 with the default delay of 3, it leaves 2
    // seconds.
    _currentTime += GetWorld().GetTime().DeltaTime();
    if (_currentTime >= _timeToDestroy) {
        GetObject().SetActive(false);
    }
}

}  // namespace mr
