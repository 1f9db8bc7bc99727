/*
 * Runs a boss through its fight: Initialize gives it health, StartAttacking keeps a per-frame
 * punching routine going, and ApplyDamage lowers the health until Die ends the routine and raises
 * Died. Push is a separate step that hands the body over to physics; Die does not call it. Awake
 * must have found the AnimationHit before attacks can start.
 */
#include "finisher/Boss.h"

#include <stdexcept>

#include "finisher/HitEffect.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/animation/AnimationHit.h"
#include "player/health/HealthDisplay.h"

namespace mr {

MR_REGISTER_COMPONENT(Boss);

void Boss::Fields(FieldVisitor& v) {
    v("_rigidbody", _rigidbody);
    v("_standCollider", _standCollider);
    v("_bodyPositionTransform", _bodyPositionTransform);
    v("_hitEffect", _hitEffect);
}

void Boss::Awake() {
    _animator = GetComponentInChildren<Animator>();
    // The mr:: prefix is needed because Boss has a member function of the same name, which hides
    // the type inside the class.
    _animationHit = GetComponentInChildren<mr::AnimationHit>();
    if (!_animationHit) {
        throw std::logic_error(ErrorText(" has no AnimationHit among its children"));
    }
}

void Boss::Initialize(int health) {
    _health = std::make_shared<mr::Health>(health);
    _dead = false;
    if (HealthDisplay* display = GetComponentInChildren<HealthDisplay>()) {
        display->Initialize(_health);
        Camera* camera = GetWorld().FindFirstActive<Camera>();
        display->SetLookCameraTransform(camera != nullptr ? &camera->GetTransform() : nullptr);
    }
}

void Boss::StartAttacking() {
    if (!_animationHit) {
        throw std::logic_error(ErrorText(" cannot attack: it has no AnimationHit"));
    }
    // Stopping the old routine first keeps a second call from leaving two loops trying attacks in
    // the same frame.
    if (_attacking.IsRunning()) {
        StopRoutine(_attacking);
    }
    // Stays true after the routine is stopped, so it records that attacking has begun at some
    // time, not that it is going on.
    _attackStarted = true;
    _attacking = StartRoutine(Attack());
}

Routine Boss::Attack() {
    // The reference is looked up again every frame, so the routine ends by itself once the
    // AnimationHit is gone.
    while (mr::AnimationHit* hit = _animationHit.Get()) {
        hit->TryStartRandomAttack();
        co_await NextFrame();
    }
}

void Boss::StopAttacking() {
    if (!_attackStarted) {
        throw std::logic_error(ErrorText(": StopAttacking before StartAttacking"));
    }
    StopRoutine(_attacking);
}

void Boss::ApplyDamage(int damage) {
    if (!_health) {
        throw std::logic_error(ErrorText(" takes damage before Initialize"));
    }
    _health->Change(-damage);
    // Further hits at zero health come through here again and rely on the guard in Die.
    if (_health->CurrentValue() == 0) {
        Die();
    }
}

void Boss::Die() {
    // A punch already under way when the boss fell still lands; it must not kill it again.
    if (_dead) {
        return;
    }
    // Killed by the first punches, before its first blow, it has no routine to stop (and
    // StopAttacking would refuse).
    if (_attackStarted) {
        StopAttacking();
    }
    // Set before the event, so a listener sees IsDead as true and a nested call to Die returns at
    // once.
    _dead = true;
    Died.Raise();
}

void Boss::Push(const Vec3& force) {
    // Checked before anything is switched off, so a boss without a body throws with its animator
    // and collider unchanged.
    Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        throw std::logic_error(ErrorText(" has no _rigidbody to push"));
    }
    if (Animator* animator = _animator.Get()) {
        animator->SetEnabled(false);
    }
    if (Collider* stand = _standCollider.Get()) {
        stand->SetEnabled(false);
    }
    // A kinematic body does not respond to forces, so it has to become dynamic before AddForce.
    body->SetIsKinematic(false);
    body->AddForce(force, ForceMode::Acceleration);
}

Transform& Boss::Position() const {
    SceneObject* point = _bodyPositionTransform.Get();
    return point != nullptr ? point->GetTransform() : GetTransform();
}

mr::AnimationHit* Boss::AnimationHit() const {
    return _animationHit.Get();
}

mr::HitEffect* Boss::HitEffect() {
    // The search is repeated on later calls for as long as no effect has been found.
    if (!_hitEffect) {
        _hitEffect = GetComponentInChildren<mr::HitEffect>();
    }
    return _hitEffect.Get();
}

}  // namespace mr
