#pragma once

#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "player/animation/AnimatorState.h"
#include "player/animation/MonsterAnimator.h"

namespace mr {

// Attacks on top of a `MonsterAnimator` on the same object: a normal or power attack starts
// only once the previous attack's state has been left, and `Hit` (the attack clips' "Hit"
// event, at the moment of impact) tells listeners that an attack landed.
class AnimationHit : public Component {
    MR_COMPONENT(AnimationHit)

public:
    // The animator plays an attack state.
    bool AttackingState() const;
    // No attack state plays and the previous attack has been left.
    bool CanAttack() const;

    // Start an attack if one can start; return `CanAttack` afterwards (false once started).
    bool TryStartAttack();
    bool TryStartRandomAttack();
    void StartAttack();
    void PowerAttack();
    // A normal or a power attack, even odds, from the world's chance.
    void StartRandomAttack();

    void Hit();

    Event<> AnyHit;
    Event<> OnHit;
    Event<> PowerHit;

    void Operations(OperationTable& table) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MonsterAnimator& RequiredAnimator() const;
    void OnStateExited(AnimatorState state);

    ObjectRef<MonsterAnimator> _animator;
    bool _finishedAttack = true;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
