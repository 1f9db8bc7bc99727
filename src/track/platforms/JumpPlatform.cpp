/*
 * Fires the platform's animation trigger whenever an object carrying a Monster enters its volume;
 * other objects are ignored. No state is kept about earlier contacts, so each new entry fires it
 * again.
 */
#include "track/platforms/JumpPlatform.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(JumpPlatform);

void JumpPlatform::Fields(FieldVisitor& v) {
    v("_leftOffset", _leftOffset);
    v("_rightOffset", _rightOffset);
    v("_isFollowing", _isFollowing);
    v("_followSpeed", _followSpeed);
}

void JumpPlatform::Start() {
    // Start must have run before a contact can animate anything, as the reference is empty until
    // then.
    _animator = &RequireComponent<Animator>();
}

void JumpPlatform::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<Monster>() == nullptr) {
        return;
    }
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(UpTrigger);
    }
}

}  // namespace mr
