// The monster's contacts with walls, brick walls, wall groups, enemies, traps and fences: one part
// of Monster kept apart from its body switching and sizing.
#include <glm/geometric.hpp>

#include <optional>

#include "movement/input/PlayerMove.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/Player.h"
#include "player/animation/MonsterAnimator.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"
#include "player/rage/Rage.h"
#include "track/enemies/Enemy.h"
#include "track/traps/TrapKinds.h"
#include "track/walls/BrickWall.h"
#include "track/walls/GroupWalls.h"
#include "track/walls/Wall.h"

namespace mr {

mr::Wall* Monster::CurrentWall() const {
    return _currentWall.Get();
}

bool Monster::IsRaging() const {
    const mr::Rage* rage = _rage.Get();
    return rage != nullptr && rage->IsActive();
}

void Monster::AddRage(float value) {
    if (mr::Rage* rage = _rage.Get()) {
        rage->AddForce(value);
    }
}

void Monster::OnTriggerStay(Collider& other) {
    mr::Wall* wall = other.GetObject().GetComponent<mr::Wall>();
    if (wall == nullptr) {
        return;
    }
    // Each box is worked out once: it reads the pose and the shape afresh, and a monster
    // touches some volume every step.
    const mr::CapsuleCollider* capsule = _capsuleCollider.Get();
    const std::optional<mr::Bounds> body =
        capsule ? std::optional<mr::Bounds>(capsule->Bounds()) : std::nullopt;
    const mr::Bounds wallBox = other.Bounds();
    const Vec3 c = body ? body->Center() : GetTransform().Position();
    const Vec3 w = wallBox.Center();
    const Vec3 f = wall->GetTransform().Forward();
    // At least 90 degrees between (c - w) and the wall's forward: the monster is in front.
    if (glm::dot(c - w, f) <= 0.0f) {
        // The monster's own body touches the wall's face: the gap between the two centres
        // along the wall's forward is within both half-depths. Only the two bodies count, not
        // where the track lies in the world; the wider sensing volumes of the monster touch
        // the wall earlier without stopping it.
        const Vec3 axis = glm::abs(f);
        const float monsterHalfDepth = body ? glm::dot(axis, body->Extents()) : 0.0f;
        const float reach = glm::dot(axis, wallBox.Extents()) + monsterHalfDepth + WallReach;
        const mr::Player* player = _player.Get();
        if (glm::dot(w - c, f) < reach && !IsRaging() && !_isRange && player != nullptr &&
            !player->IsDie()) {
            ApplyWall(*wall);
        }
    }
    if (IsRaging() && !_isRange) {
        _groupWalls = wall->GetComponentInParent<mr::GroupWalls>();
        _isRange = true;
        Invoke("RangeAttack", 0.0f);
    }
}

void Monster::ApplyWall(mr::Wall& wall) {
    _currentWall = &wall;
    RequiredPlayerMove().SetSpeed(0.0f);
    RequiredAnimator().Attack();
    _currentTime += GetWorld().GetTime().FixedDeltaTime();
    const mr::Evolution& evolution = RequiredEvolution();
    if (_currentTime >= evolution.TimeBetweenChangeHealth()) {
        wall.TakeDamage(evolution.Damage());
        RequiredPlayer().TakeDamage(evolution.Damage());
        AddRage(WallHitRage);
        _currentTime = 0.0f;
    }
}

void Monster::OnTriggerExit(Collider& other) {
    const bool isWall = other.GetObject().GetComponent<mr::Wall>() != nullptr;
    if (!_isRange && (!_isHitBoss || (isWall && !IsRaging()))) {
        RequiredPlayerMove().SetSpeed(RequiredEvolution().MoveSpeed());
    }
    // A fence stops nothing for good: past it, the monster runs on.
    if (other.GetObject().GetComponent<mr::Fence>() != nullptr) {
        RequiredAnimator().Run();
    }
}

void Monster::Update() {
    const mr::Wall* wall = _currentWall.Get();
    const mr::Player* player = _player.Get();
    if (wall == nullptr || wall->GetObject().ActiveSelf() || _isHitBoss || _groupWalls ||
        (player != nullptr && player->IsRange())) {
        return;
    }
    RequiredPlayerMove().SetSpeed(RequiredEvolution().MoveSpeed());
}

void Monster::OnBrickWallEnter(mr::BrickWall& brickWall) {
    mr::Player& player = RequiredPlayer();
    if (player.IsRange()) {
        return;
    }
    player.TakeDamage(brickWall.Damage());
    AddRage(brickWall.Reward());
}

void Monster::CollideEnemy(mr::Enemy& enemy) {
    if (CharacterController* mover = enemy.GetComponent<CharacterController>()) {
        mover->SetEnabled(false);
        AddRage(enemy.Reward());
    }
    enemy.ChangeControlMove(false);
    enemy.ChangeIsHit();
    RequiredPlayer().TakeDamage(enemy.Damage());
    AddRage(enemy.Reward());
}

void Monster::OnTrap(float reward) {
    AddRage(reward);
}

void Monster::RangeAttack() {
    if (!_isRange) {
        return;
    }
    if (mr::GroupWalls* group = _groupWalls.Get()) {
        group->Destroy();
    }
    _groupWalls = nullptr;
    _isRange = false;
}

}  // namespace mr
