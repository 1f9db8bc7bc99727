/*
 * Requests actions by setting one bool parameter and follows the machine through the enter and
 * exit calls of its reporter. Those calls also write parameters: entering a state confirms its own
 * request, and leaving one may ask for idling. Listeners are told last, after the parameters are
 * set.
 */
#include "player/animation/MonsterAnimator.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"

namespace mr {

MR_REGISTER_COMPONENT(MonsterAnimator);

void MonsterAnimator::Awake() {
    _animator = GetComponent<Animator>();
    RequiredAnimator();
}

Animator& MonsterAnimator::RequiredAnimator() const {
    Animator* animator = _animator.Get();
    if (animator == nullptr) {
        throw std::logic_error(ErrorText(" has no Animator on its object"));
    }
    return *animator;
}

void MonsterAnimator::SetState(int hash) {
    // Clearing has to come first, as it also clears the parameter about to be set.
    ResetStates();
    RequiredAnimator().SetBool(hash, true);
}

void MonsterAnimator::ResetStates() {
    Animator& animator = RequiredAnimator();
    animator.SetBool(_idleHash, false);
    animator.SetBool(_attackHash, false);
    animator.SetBool(_powerAttackHash, false);
    animator.SetBool(_victoryHash, false);
    animator.SetBool(_runHash, false);
}

void MonsterAnimator::Run() {
    if (!_isFinished) {
        SetState(_runHash);
    }
}

void MonsterAnimator::Jump() {
    _isFinished = true;
    Idle();
}

// The ids are computed at start-up and are not compile-time constants, so they cannot be the cases
// of a switch.
AnimatorState MonsterAnimator::StateFor(int stateHash) {
    if (stateHash == _idleHash) {
        return AnimatorState::Idle;
    }
    if (stateHash == _attackHash) {
        return AnimatorState::Attack;
    }
    if (stateHash == _powerAttackHash) {
        return AnimatorState::PowerAttack;
    }
    if (stateHash == _runHash) {
        return AnimatorState::Run;
    }
    if (stateHash == _victoryHash) {
        return AnimatorState::Victory;
    }
    return AnimatorState::Unknown;
}

void MonsterAnimator::EnteredState(int stateHash) {
    // Stored before the event is raised, so a listener that reads `State` sees the new state.
    _state = StateFor(stateHash);
    SetState(stateHash);
    StateEntered.Raise(_state);
}

void MonsterAnimator::ExitedState(int stateHash) {
    // Tests the state entered last, not the one being left. If Run is left before Attack is
    // entered, `_state` is still Run and the attack request stands; when Attack is left in turn,
    // `_state` is Attack and idling is requested.
    if (_state != AnimatorState::Run) {
        SetState(_idleHash);
    }
    StateExited.Raise(StateFor(stateHash));
}

}  // namespace mr
