/*
 * Runs a one-shot charge. The trigger stores the player and a fixed spot, Update turns and moves
 * the enemy towards it frame by frame, and closeness to the live player ends the run through
 * TakeDamage. `_isMove` starts the chase; `_isHit` reads inversely, since Update works while it is
 * true and TakeDamage clears it.
 */
#include "track/enemies/EnemyPursuer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/animation/MonsterAnimator.h"

namespace mr {

MR_REGISTER_COMPONENT(EnemyPursuer);

void EnemyPursuer::Fields(FieldVisitor& v) {
    Enemy::Fields(v);
    v("_speed", _speed);
    v("_minDistance", _minDistance);
}

void EnemyPursuer::Start() {
    _monsterAnimator = GetComponent<mr::MonsterAnimator>();
    _characterController = GetComponent<CharacterController>();
}

void EnemyPursuer::OnTriggerEnter(Collider& other) {
    mr::Player* player = other.GetObject().GetComponent<mr::Player>();
    if (player == nullptr) {
        return;
    }
    SetPlayer(*player);
    // Copied once as a position, so the charge does not follow later movement; another entry aims
    // it again.
    _target = player->GetTransform().Position();
    _isMove = true;
}

void EnemyPursuer::Update() {
    if (!_isMove || !_isHit) {
        return;
    }
    Transform& self = GetTransform();
    const Vec3 offset = _target - self.Position();
    // Height is dropped from the facing so the body stays upright, while the movement keeps it.
    // The length test avoids normalizing a zero vector when the spot is straight above or below.
    Vec3 facing = offset;
    facing.y = 0.0f;
    if (glm::length(facing) > 0.0f) {
        self.SetRotation(Rotation::LookRotation(glm::normalize(facing)));
    }
    const float distance = glm::length(offset);
    // At `_speed` 6 and a frame of 1/60 s the step is 0.1; with 0.04 left it is 0.04. Zero
    // distance is skipped because of the division.
    if (distance > 0.0f) {
        // Never past the spot: it stops there instead of swinging around it.
        const float step = std::min(_speed * GetWorld().GetTime().DeltaTime(), distance);
        const Vec3 delta = offset / distance * step;
        if (CharacterController* mover = _characterController.Get()) {
            mover->Move(delta);
        } else {
            self.SetPosition(self.Position() + delta);
        }
    }
    if (mr::Animator* animator = OwnAnimator()) {
        animator->SetBool("Run", true);
    }
    mr::Player* player = Player();
    if (player != nullptr &&
        glm::distance(self.Position(), player->GetTransform().Position()) < _minDistance) {
        TakeDamage(player->GetTransform());
    }
}

// Ends the chase even when there is no living player to hurt.
void EnemyPursuer::TakeDamage(const Transform& /*target*/) {
    // A player who died meanwhile is not hurt again: the hit would kill it anew.
    if (mr::Player* player = Player(); player != nullptr && !player->IsDie()) {
        player->TakeDamage(_damage);
    }
    EnableBones(false);
    _isHit = false;
    if (CharacterController* mover = _characterController.Get()) {
        mover->SetEnabled(false);
    }
    ApplyHipsForce();
}

}  // namespace mr
