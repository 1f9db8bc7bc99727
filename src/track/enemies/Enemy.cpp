#include "track/enemies/Enemy.h"

#include <stdexcept>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"
#include "track/thrown/FallenBodies.h"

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
    const std::vector<Rigidbody*> bones = GetObject().GetComponentsInChildren<Rigidbody>(true);
    for (Rigidbody* bone : bones) {
        _bones.emplace_back(bone);
    }
    EnableBones(true);
    // The figure's own mover and volumes must not push against its bones: the figure sits on
    // a layer that never touches its bones' (EnemyFigure and EnemyBones in the game's layer
    // table). A bone on the figure's own layer is the data's choice; one on another layer
    // that touches the figure's is a mistake that would shake the figure about.
    const PhysicsLayers& layers = GetWorld().Layers();
    const int figureLayer = GetObject().Layer();
    for (Rigidbody* bone : bones) {
        const int boneLayer = bone->GetObject().Layer();
        if (boneLayer != figureLayer && layers.Collide(figureLayer, boneLayer)) {
            throw std::logic_error("Enemy on \"" + GetObject().Path() + "\": its bone \"" +
                                   bone->GetObject().Path() + "\" on layer " +
                                   std::to_string(boneLayer) + " touches the figure's layer " +
                                   std::to_string(figureLayer));
        }
    }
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
        StopRoutine(_fallWatch);
        _fallWatch = StartRoutine(DestroyWhenFallen(hips->GetTransform().Position().y));
    }
}

Routine Enemy::DestroyWhenFallen(float thrownFromHeight) {
    while (Rigidbody* hips = Hips.Get()) {
        if (HasFallen(hips->GetTransform(), thrownFromHeight)) {
            GetWorld().Destroy(&GetObject());
            co_return;
        }
        co_await NextFrame();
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
