/*
 * Walks an enemy back and forth between two scene points until it touches the player, then turns
 * it into a thrown ragdoll. Start launches the Patrol routine, which turns towards an end with a
 * tween and steps there frame by frame through MoveTowards. OnTriggerEnter hurts the player and
 * calls TakeDamage, which stops the walk before the physics takes over.
 */
#include "track/enemies/EnemyPatrol.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/tweens/Tweens.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(EnemyPatrol);

void EnemyPatrol::Fields(FieldVisitor& v) {
    Enemy::Fields(v);
    v("_pointA", _pointA);
    v("_pointB", _pointB);
    v("_moveSpeed", _moveSpeed);
    v("_rotationDuration", _rotationDuration);
}

float EnemyPatrol::_deltaTime() const {
    // Scales time to sixtieths of a second, so _moveSpeed is distance per 1/60 second: a 1/30
    // second frame gives 2, and a speed of 0.1 then moves 0.2.
    return GetWorld().GetTime().DeltaTime() * 60.0f;
}

void EnemyPatrol::Start() {
    if (!_pointA || !_pointB) {
        throw std::logic_error(ErrorText(" needs a _pointA and a _pointB"));
    }
    _characterController = GetComponent<CharacterController>();
    _capsuleCollider = GetComponent<CapsuleCollider>();
    if (mr::Animator* animator = OwnAnimator()) {
        animator->SetBool("Run", true);
    }
    _isMove = true;
    _patrol = StartRoutine(Patrol());
}

void EnemyPatrol::OnDisable() {
    StopRoutine(_patrol);
}

Routine EnemyPatrol::Patrol() {
    if (!_pointA) {
        co_return;
    }
    GetTransform().SetPosition(_pointA->GetTransform().Position());
    // The ends are looked up again every frame: a level may remove them.
    while (_isMove) {
        // B comes first because the enemy has just been placed at A.
        for (const ObjectRef<SceneObject>* end : {&_pointB, &_pointA}) {
            if (!*end) {
                co_return;
            }
            Tweens::LookAt(*this, GetTransform(), (*end)->GetTransform().Position(),
                           _rotationDuration);
            bool walked = false;
            while (*end && !Arrived((*end)->GetTransform().Position())) {
                MoveTowards((*end)->GetTransform().Position());
                walked = true;
                co_await NextFrame();
            }
            if (!walked) {
                // Ends closer than the arrival distance (or not finite numbers): the enemy
                // stands; without this wait the loop would turn for ever inside one frame.
                co_await NextFrame();
            }
        }
    }
}

bool EnemyPatrol::Arrived(const Vec3& point) const {
    const float distance = glm::distance(GetTransform().Position(), point);
    // A distance that is not a finite number never shrinks: count it as there.
    return !std::isfinite(distance) || distance <= ArriveDistance;
}

void EnemyPatrol::MoveTowards(const Vec3& point) {
    const Vec3 offset = point - GetTransform().Position();
    const float distance = glm::length(offset);
    if (!std::isfinite(distance) || distance <= 0.0f) {
        return;
    }
    // A step longer than the way left would overshoot and swing around the point for ever.
    const float step = std::min(_moveSpeed * _deltaTime(), distance);
    // Dividing by the distance gives the direction: an offset of (3, 0, 4) with a step of 1 moves
    // (0.6, 0, 0.8).
    const Vec3 delta = offset / distance * step;
    if (CharacterController* mover = _characterController.Get()) {
        mover->Move(delta);
    } else {
        GetTransform().SetPosition(GetTransform().Position() + delta);
    }
}

void EnemyPatrol::OnTriggerEnter(Collider& other) {
    mr::Player* player = other.GetObject().GetComponent<mr::Player>();
    // Once knocked, the enemy ignores further trigger contacts, so one enemy takes health this way
    // only once.
    if (player == nullptr || _isKnocked) {
        return;
    }
    SetPlayer(*player);
    if (!player->IsDie()) {
        player->TakeDamage(_damage);
    }
    TakeDamage(player->GetTransform());
}

void EnemyPatrol::TakeDamage(const Transform& target) {
    _isKnocked = true;
    _isMove = false;
    // The inner walking loop does not look at _isMove, so clearing the flag alone would let the
    // enemy walk on to its current end.
    StopRoutine(_patrol);
    // A turn begun by the patrol could still be running and would fight the rotation set below.
    Tweens::Kill(GetTransform());
    // The bones must be physical before ApplyHipsForce, since an impulse does not move a kinematic
    // body.
    EnableBones(false);
    if (CapsuleCollider* capsule = _capsuleCollider.Get()) {
        capsule->SetEnabled(false);
    }
    Vec3 facing = target.Position() - GetTransform().Position();
    // Flattened so that a height difference does not tilt the figure; if nothing is left, it keeps
    // its present rotation.
    facing.y = 0.0f;
    if (glm::length(facing) > 0.0f) {
        GetTransform().SetRotation(Rotation::LookRotation(glm::normalize(facing)));
    }
    // Comes after the turn because the impulse runs against the forward axis: facing the player
    // means being thrown away from them.
    ApplyHipsForce();
}

}  // namespace mr
