#include "track/enemies/Enemy.h"

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"

namespace mr {

void Enemy::Fields(FieldVisitor& v) {
    v("_damage", _damage);
    v("_reward", _reward);
    v("Hips", Hips);
    v("_power", _power);
    v("_isMove", _isMove);
    v("_isHit", _isHit);
}

void Enemy::Awake() {
    _animator = GetComponent<mr::Animator>();
    PhysicsWorld& physics = GetWorld().Require<PhysicsWorld>();
    const int figureLayer = GetObject().Layer();
    for (Rigidbody* bone : GetObject().GetComponentsInChildren<Rigidbody>(true)) {
        _bones.emplace_back(bone);
        // The figure's own mover and volumes must not push against its bones. The bones'
        // layer is left alone when it is the figure's: that would switch the layer off itself.
        const int boneLayer = bone->GetObject().Layer();
        if (boneLayer != figureLayer) {
            physics.SetLayerCollision(figureLayer, boneLayer, false);
        }
    }
    EnableBones(true);
}

void Enemy::EnableBones(bool isKinematic) {
    for (const ObjectRef<Rigidbody>& entry : _bones) {
        if (Rigidbody* bone = entry.Get()) {
            bone->SetIsKinematic(isKinematic);
        }
    }
    if (mr::Animator* animator = _animator.Get()) {
        animator->SetEnabled(isKinematic);
    }
}

void Enemy::ApplyHipsForce() {
    if (Rigidbody* hips = Hips.Get()) {
        hips->AddForce(-GetTransform().Forward() * _power, ForceMode::Impulse);
    }
}

void Enemy::OnCollisionEnter(const Collision& collision) {
    if (collision.Other == nullptr) {
        return;
    }
    // The runner's solid body is a child of the runner; an enemy already hit (its trigger path
    // took the player's health) does not hurt again when its ragdoll bumps into the runner.
    mr::Player* player = collision.Other->GetObject().GetComponentInParent<mr::Player>();
    if (player == nullptr || !IsHit()) {
        return;
    }
    if (Monster* monster = player->CurrentMonster()) {
        monster->CollideEnemy(*this);
    }
}

}  // namespace mr
