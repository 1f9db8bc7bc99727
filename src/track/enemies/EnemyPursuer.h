#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "track/enemies/Enemy.h"

namespace mr {

class CharacterController;
class MonsterAnimator;

// An enemy that waits until the player's object enters its trigger volume, then charges at
// the spot where the player was at that moment (not where it is now). Coming within
// `_minDistance` of the player takes the enemy's damage off the player and knocks the enemy
// away; one that reaches the spot without meeting the player stays there, running.
class EnemyPursuer : public Enemy {
    MR_COMPONENT(EnemyPursuer)

public:
    const Vec3& Target() const { return _target; }

    void TakeDamage(const Transform& target) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float _speed = 6.0f;
    float _minDistance = 1.5f;
    ObjectRef<mr::MonsterAnimator> _monsterAnimator;
    ObjectRef<CharacterController> _characterController;
    Vec3 _target{0.0f};
};

}  // namespace mr
