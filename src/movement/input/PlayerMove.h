#pragma once

#include "movement/MovementSystem.h"
#include "movement/input/MouseInput.h"
#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace mr {

class MonsterAnimator;
class Player;
class Transform;

// Decides whether the runner advances and changes its speed smoothly. Every part that changes
// the run speed goes through `SetSpeed`; at most one such change runs at a time.
// Needs a MovementSystem, a MouseInput and a Player on its own object.
class PlayerMove : public Component {
    MR_COMPONENT(PlayerMove)

public:
    // Replaces the running speed change (if any) by one towards `target`. Its first step runs
    // inside this call, then one step per frame: base speed = lerp(current speed, target,
    // factor), until the current speed equals `target` exactly. The factor is per frame.
    void SetSpeed(float target);
    // Advance and steering on, and the base speed set to the start speed at once (a speed
    // change still running goes on from there).
    void StartLevel();
    void StartMovement();
    void StopMovement();
    void ChangeSpeedchangeRateValue(float value) { _speedChangeRate = value; }
    // Steering off at once; the runner keeps advancing while its offset steps towards the
    // centre line, and stops (idling) once it reaches the distance along the current segment
    // closest to `attackPoint` where it stands now. Runs beside any speed change.
    void MoveToCenter(const Transform& attackPoint);

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool value) { _canMove = value; }
    // The movement system's speed: base speed times the segment's speed rate.
    float CurrentSpeed() const;
    float SpeedChangeRate() const { return _speedChangeRate; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine ChangeSpeed(float target);
    Routine MoveToCenterLine(float stopDistance);
    MovementSystem& Movement() const;
    MouseInput& Input() const;
    Player& OwnPlayer() const;
    MonsterAnimator& CurrentAnimator() const;

    float _startSpeed = 8.0f;
    float _speedChangeRate = 0.1f;
    float _moveToOffsetSpeed = 2.0f;
    ObjectRef<MovementSystem> _movementSystem;
    ObjectRef<MouseInput> _input;
    ObjectRef<Player> _player;
    RoutineHandle _startCoroutine;
    bool _canMove = false;
};

}  // namespace mr
