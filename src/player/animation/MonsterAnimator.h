#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "player/animation/AnimatorConstants.h"
#include "player/animation/IAnimationStateReader.h"

namespace mr {

// Drives a monster's (or boss's) state machine with one bool parameter per action, keeping
// exactly one action requested at a time, and follows the states the machine enters and
// leaves, as its reporters tell. Needs an `Animator` on its object, and an
// `AnimatorStateReporter` there for the states to be followed (data/animators/Monster.json
// tags its six action states for it).
class MonsterAnimator : public Component, public IAnimationStateReader {
    MR_COMPONENT(MonsterAnimator)

public:
    // Clears the five action parameters, then requests the one with this id.
    void SetState(int hash);
    // Clears "Idle", "Attack", "PowerAttack", "Victory" and "Run"; "Die" stays as it is.
    void ResetStates();

    void Idle() { SetState(_idleHash); }
    void Attack() { SetState(_attackHash); }
    void PowerAttack() { SetState(_powerAttackHash); }
    void Victory() { SetState(_victoryHash); }
    void Die() { SetState(_dieHash); }
    // Ignored once `Jump` has been called.
    void Run();
    // Ends running for good, then idles.
    void Jump();

    // The action of a state id; `Unknown` for any other state, dying included.
    static AnimatorState StateFor(int stateHash);

    // The entered state's own parameter becomes the only action requested.
    void EnteredState(int stateHash) override;
    // Leaving a state while the state entered last is not running requests idling, so an
    // attack started from running plays once and the monster then idles.
    void ExitedState(int stateHash) override;
    AnimatorState State() const override { return _state; }

    Event<AnimatorState> StateEntered;
    Event<AnimatorState> StateExited;

protected:
    void Awake() override;

private:
    Animator& RequiredAnimator() const;

    // Name ids of the parameters and of the states named after them, shared by all monsters.
    static inline const int _attackHash = Animator::NameToId(AnimatorConstants::Attack);
    static inline const int _powerAttackHash = Animator::NameToId(AnimatorConstants::PowerAttack);
    static inline const int _runHash = Animator::NameToId(AnimatorConstants::Run);
    static inline const int _idleHash = Animator::NameToId(AnimatorConstants::Idle);
    static inline const int _victoryHash = Animator::NameToId(AnimatorConstants::Victory);
    static inline const int _dieHash = Animator::NameToId(AnimatorConstants::Die);

    ObjectRef<Animator> _animator;
    bool _isFinished = false;
    AnimatorState _state = AnimatorState::Unknown;
};

}  // namespace mr
