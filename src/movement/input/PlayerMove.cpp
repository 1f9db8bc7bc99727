/*
 * Gates the runner's advance with `_canMove` and drives its speed and centring through routines
 * that take one step per frame. Update passes the advance on to the movement system, while
 * steering is switched separately on the mouse input. `SetSpeed` keeps a handle so that a new
 * change replaces the old one; the centring routine has no handle and ends by itself. The movement
 * system, input and player are looked up in Awake, so the other methods depend on it.
 */
#include "movement/input/PlayerMove.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/animation/MonsterAnimator.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerMove);

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Steps `current` towards `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within one step avoids swinging around it: with a step of
    // 0.04, 0.1 becomes 0.06, then 0.02, then 0.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void PlayerMove::Fields(FieldVisitor& v) {
    v("_startSpeed", _startSpeed);
    v("_speedChangeRate", _speedChangeRate);
    v("_moveToOffsetSpeed", _moveToOffsetSpeed);
}

void PlayerMove::Awake() {
    _movementSystem = GetComponent<MovementSystem>();
    _input = GetComponent<MouseInput>();
    _player = GetComponent<Player>();
    // These three calls only check that the parts were found; each throws an error naming the
    // missing one.
    Movement();
    Input();
    OwnPlayer();
}

void PlayerMove::Start() {
    Movement().Init();
}

void PlayerMove::Update() {
    if (_canMove) {
        Movement().MoveForward();
    }
}

MovementSystem& PlayerMove::Movement() const {
    if (MovementSystem* movement = _movementSystem.Get()) {
        return *movement;
    }
    throw std::logic_error(ErrorText(" needs a MovementSystem on the same object"));
}

MouseInput& PlayerMove::Input() const {
    if (MouseInput* input = _input.Get()) {
        return *input;
    }
    throw std::logic_error(ErrorText(" needs a MouseInput on the same object"));
}

Player& PlayerMove::OwnPlayer() const {
    if (Player* player = _player.Get()) {
        return *player;
    }
    throw std::logic_error(ErrorText(" needs a Player on the same object"));
}

MonsterAnimator& PlayerMove::CurrentAnimator() const {
    Monster* monster = OwnPlayer().CurrentMonster();
    if (monster == nullptr) {
        throw std::logic_error(ErrorText(": the player has no current monster"));
    }
    return monster->RequiredAnimator();
}

float PlayerMove::CurrentSpeed() const {
    return Movement().CurrentSpeed();
}

void PlayerMove::SetSpeed(float target) {
    // The old change must stop first, or two routines would write the base speed in turn.
    StopRoutine(_startCoroutine);
    _startCoroutine = StartRoutine(ChangeSpeed(target));
}

Routine PlayerMove::ChangeSpeed(float target) {
    MovementSystem& movement = Movement();
    // On a segment whose speed rate is not 1 this settles where base = lerp(rate × base,
    // target, factor) and keeps running until the next SetSpeed replaces it.
    while (movement.CurrentSpeed() != target) {
        // Each step covers a fraction of the remaining gap: from 8 to 12 with factor 0.1 and a
        // segment rate of 1, the speed goes 8.4, then 8.76, slowing as it nears the target.
        movement.SetSpeed(Lerp(movement.CurrentSpeed(), target, _speedChangeRate));
        co_await NextFrame();
    }
}

void PlayerMove::StartLevel() {
    StartMovement();
    Movement().SetSpeed(_startSpeed);
}

void PlayerMove::StartMovement() {
    _canMove = true;
    Input().Enable();
    CurrentAnimator().Run();
}

void PlayerMove::StopMovement() {
    // The base speed is left alone, so a later `StartMovement` goes on with it.
    Input().Disable();
    _canMove = false;
}

void PlayerMove::MoveToCenter(const Transform& attackPoint) {
    // Steering goes off first, since a held drag would otherwise keep overwriting the offset that
    // the routine sets.
    Input().Disable();
    PathSegment* segment = Movement().CurrentRoad();
    if (segment == nullptr) {
        throw std::logic_error(ErrorText(": MoveToCenter needs the runner on a segment"));
    }
    float stopDistance = segment->GetClosestDistanceAlongPath(attackPoint.Position());
    // Not remembered: a SetSpeed does not stop it.
    StartRoutine(MoveToCenterLine(stopDistance));
}

Routine PlayerMove::MoveToCenterLine(float stopDistance) {
    MovementSystem& movement = Movement();
    while (true) {
        PathSegment* segment = movement.CurrentRoad();
        if (segment == nullptr) {
            co_return;
        }
        float distance = segment->GetClosestDistanceAlongPath(GetTransform().Position());
        // Tested with >= because one frame's advance can carry the runner past the exact distance.
        if (distance >= stopDistance) {
            StopMovement();
            CurrentAnimator().Idle();
            co_return;
        }
        // At 2 units per second a 0.02 s frame steps 0.04, so an offset of 1 needs 25 frames to
        // reach the centre; arriving at the stop distance earlier ends the centring there.
        float step = _moveToOffsetSpeed * GetWorld().GetTime().DeltaTime();
        movement.SetOffset(MoveTowards(movement.Offset(), 0.0f, step));
        co_await NextFrame();
    }
}

}  // namespace mr
