/*
 * Starts attacks through the animator and turns the clips' impact event into hit events. An attack
 * is gated by two things: the state the animator reports and a flag that is cleared on request and
 * set again when an attack state is left. The flag is needed because the reported state changes
 * only once the machine enters the attack, some time after the request.
 */
#include "player/animation/AnimationHit.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "player/animation/AnimatorConstants.h"

namespace mr {

MR_REGISTER_COMPONENT(AnimationHit);

void AnimationHit::Awake() {
    _animator = GetComponent<MonsterAnimator>();
    // Called for its throw alone: a missing animator fails here and not at the first attack.
    RequiredAnimator();
}

MonsterAnimator& AnimationHit::RequiredAnimator() const {
    MonsterAnimator* animator = _animator.Get();
    if (animator == nullptr) {
        throw std::logic_error(ErrorText(" has no MonsterAnimator on its object"));
    }
    return *animator;
}

void AnimationHit::OnEnable() {
    // Exits are missed only while disabled; the state machine is paused with the object then.
    if (MonsterAnimator* animator = _animator.Get()) {
        _subscriptions += animator->StateExited.Connect(this, &AnimationHit::OnStateExited);
    }
}

void AnimationHit::OnDisable() {
    _subscriptions.Clear();
}

void AnimationHit::Operations(OperationTable& table) {
    table.Add(std::string(AnimatorConstants::Hit), [this] { Hit(); });
}

bool AnimationHit::AttackingState() const {
    AnimatorState state = RequiredAnimator().State();
    return state == AnimatorState::Attack || state == AnimatorState::PowerAttack;
}

bool AnimationHit::CanAttack() const {
    return !AttackingState() && _finishedAttack;
}

bool AnimationHit::TryStartAttack() {
    if (CanAttack()) {
        StartAttack();
    }
    return CanAttack();
}

bool AnimationHit::TryStartRandomAttack() {
    if (CanAttack()) {
        StartRandomAttack();
    }
    return CanAttack();
}

// Does not ask `CanAttack` itself; the `Try` methods do that before calling it.
void AnimationHit::StartAttack() {
    RequiredAnimator().Attack();
    _finishedAttack = false;
}

void AnimationHit::PowerAttack() {
    RequiredAnimator().PowerAttack();
    _finishedAttack = false;
}

void AnimationHit::StartRandomAttack() {
    // A draw of 1 gives the normal attack, anything else the power attack; the odds are even only
    // if the range leaves out its upper bound, 2.
    if (GetWorld().GetRandom().Range(0, 2) == 1) {
        StartAttack();
    } else {
        PowerAttack();
    }
}

void AnimationHit::Hit() {
    AnimatorState state = RequiredAnimator().State();
    if (state == AnimatorState::Attack) {
        OnHit.Raise();
    }
    if (state == AnimatorState::PowerAttack) {
        PowerHit.Raise();
    }
    // Raised last and in whatever state, so its listeners hear of a hit after those of the
    // specific kind.
    AnyHit.Raise();
}

void AnimationHit::OnStateExited(AnimatorState state) {
    // Other exits must not set the flag: when an attack is requested while running, Run is left
    // first, and the attack still has to play.
    if (state == AnimatorState::PowerAttack || state == AnimatorState::Attack) {
        _finishedAttack = true;
    }
}

}  // namespace mr
