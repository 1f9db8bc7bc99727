#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/math/MathTypes.h"
#include "platform/routines/Routine.h"
#include "track/enemies/Enemy.h"

namespace mr {

class CapsuleCollider;
class CharacterController;

// An enemy walking back and forth between two points, turning at each end. The player's
// object entering its trigger volume loses the enemy's damage and knocks it away for good.
class EnemyPatrol : public Enemy {
    MR_COMPONENT(EnemyPatrol)

public:
    // How near a point counts as reached.
    static constexpr float ArriveDistance = 0.2f;

    // Frame time in sixtieths of a second: `_moveSpeed` is a distance per 1/60 second.
    float _deltaTime() const;
    bool IsPatrolling() const { return _patrol.IsRunning(); }

    void TakeDamage(const Transform& target) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Patrol();
    // One step towards `point`, never past it.
    void MoveTowards(const Vec3& point);
    bool Arrived(const Vec3& point) const;

    ObjectRef<SceneObject> _pointA;
    ObjectRef<SceneObject> _pointB;
    float _moveSpeed = 0.05f;
    float _rotationDuration = 0.3f;
    ObjectRef<CapsuleCollider> _capsuleCollider;
    ObjectRef<CharacterController> _characterController;
    RoutineHandle _patrol;
    bool _isKnocked = false;
};

}  // namespace mr
