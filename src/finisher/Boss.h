#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/math/MathTypes.h"
#include "platform/routines/Routine.h"
#include "player/health/Health.h"

namespace mr {

class AnimationHit;
class Animator;
class Collider;
class HitEffect;
class Rigidbody;
class Transform;

// The boss of a finisher fight: a monster body that stands on a kinematic physics body and
// punches through its own `AnimationHit` while attacking, has a health created by `Initialize`
// and, once beaten, is released as a free body and knocked back by `Push`.
class Boss : public Component {
    MR_COMPONENT(Boss)

public:
    // A new health of `health` (a living boss again), shown on the health display among the
    // boss's children (if any), which faces the first active camera.
    void Initialize(int health);

    // Starts the attack routine: the boss tries a random attack every frame, so it punches
    // again as soon as a punch has finished. A running one is replaced. Throws
    // std::logic_error when the boss has no AnimationHit.
    void StartAttacking();
    // Stops the attack routine; throws std::logic_error when it was never started.
    void StopAttacking();
    bool IsAttacking() const { return _attacking.IsRunning(); }

    // Takes `damage` off the health and dies when it reaches 0. Throws std::logic_error
    // before `Initialize`.
    void ApplyDamage(int damage);
    // Stops attacking, then raises `Died`; a boss dies only once.
    void Die();
    bool IsDead() const { return _dead; }

    // Releases the body: the state machine and the standing shape are switched off, the body
    // becomes dynamic and `force` acts on it as an acceleration for one physics step. Throws
    // std::logic_error without a `_rigidbody`.
    void Push(const Vec3& force);

    // The point that cameras follow (the boss's own object when none is set).
    Transform& Position() const;
    // Null before `Initialize`.
    mr::Health* Health() const { return _health.get(); }
    const std::shared_ptr<mr::Health>& SharedHealth() const { return _health; }
    mr::AnimationHit* AnimationHit() const;
    // `_hitEffect`, or else the first HitEffect among the boss's children, kept from then on.
    mr::HitEffect* HitEffect();

    Event<> Died;

    void Fields(FieldVisitor& v) override;

protected:
    // Finds the state machine and the AnimationHit among the children; throws
    // std::logic_error naming the object without an AnimationHit.
    void Awake() override;

private:
    Routine Attack();

    ObjectRef<Rigidbody> _rigidbody;
    ObjectRef<Collider> _standCollider;
    ObjectRef<SceneObject> _bodyPositionTransform;
    ObjectRef<mr::HitEffect> _hitEffect;

    RoutineHandle _attacking;
    bool _attackStarted = false;
    bool _dead = false;
    ObjectRef<Animator> _animator;
    ObjectRef<mr::AnimationHit> _animationHit;
    std::shared_ptr<mr::Health> _health;
};

}  // namespace mr
