/*
 * Finds the Animator once in Awake and fires its trigger on each entry of a collider whose own
 * object carries a Player.
 */
#include "track/platforms/TrampolineAnimation.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(TrampolineAnimation);

void TrampolineAnimation::Awake() {
    _animator = &RequireComponent<Animator>();
}

void TrampolineAnimation::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<Player>() == nullptr) {
        return;
    }
    // The reference is read anew at each entry; if it comes back null, nothing plays.
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(UpTrigger);
    }
}

}  // namespace mr
