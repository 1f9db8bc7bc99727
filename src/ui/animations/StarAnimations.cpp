/*
 * Turns a call of the "Show" operation into a switch on the animator found in Awake; nothing here
 * turns that switch off again.
 */
#include "ui/animations/StarAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(StarAnimations);

void StarAnimations::Awake() {
    _animator = &RequireComponent<Animator>();
}

void StarAnimations::Operations(OperationTable& table) {
    table.Add("Show", [this] { Show(); });
}

void StarAnimations::Show() {
    if (Animator* animator = _animator.Get()) {
        animator->SetBool("Show", true);
    }
}

}  // namespace mr
