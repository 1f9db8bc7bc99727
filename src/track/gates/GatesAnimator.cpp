/*
 * Links passing a gate to the group's hide motion in two stages. A gate's `Entered` leads to Hide,
 * which sets a state machine bool; the state machine later calls back by name into PlayHideClip.
 */
#include "track/gates/GatesAnimator.h"

#include <stdexcept>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "track/gates/Gate.h"

namespace mr {

MR_REGISTER_COMPONENT(GatesAnimator);

GatesAnimator::GatesAnimator() : HideHash(Animator::NameToId("Hide")) {}

void GatesAnimator::Operations(OperationTable& table) {
    // The name is the link to the animation data, so renaming it here alone breaks the callback.
    table.Add("PlayHideClip", [this] { PlayHideClip(); });
}

void GatesAnimator::Awake() {
    _animator = GetComponent<Animator>();
    for (Gate* gate : GetObject().GetComponentsInChildren<Gate>()) {
        _gates.emplace_back(gate);
    }
}

void GatesAnimator::ListenToGates(SubscriptionSet& subscriptions) {
    for (const ObjectRef<Gate>& gate : _gates) {
        if (Gate* g = gate.Get()) {
            subscriptions += g->Entered.Connect(this, &GatesAnimator::Hide);
        }
    }
}

void GatesAnimator::Hide() {
    Animator* animator = _animator.Get();
    // Awake accepts a missing Animator, so the error appears when a gate is first passed.
    if (animator == nullptr) {
        throw std::logic_error(ErrorText(" needs an Animator on the same object"));
    }
    animator->SetBool(HideHash, true);
}

void GatesAnimator::PlayHideClip() {
    if (AnimationPlayer* player = GetComponent<AnimationPlayer>()) {
        player->Play();
    }
}

}  // namespace mr
