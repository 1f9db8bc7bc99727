/*
 * Turns the player's jump and fall events into height offsets on the spline follower. Awake looks
 * up the two neighbours, OnEnable and OnDisable join and drop the events, and either event goes
 * through Run into an Animate routine.
 */
#include "player/jumps/JumpHolder.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/paths/SplineFollower.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(JumpHolder);

void JumpHolder::Fields(FieldVisitor& v) {
    v("_yAnimationUp", _yAnimationUp);
    v("_yAnimationDown", _yAnimationDown);
}

void JumpHolder::SetCurves(AnimationCurve up, AnimationCurve down) {
    _yAnimationUp = std::move(up);
    _yAnimationDown = std::move(down);
}

void JumpHolder::Awake() {
    _player = GetComponent<Player>();
    _splineFollower = GetComponent<SplineFollower>();
    if (!_player || !_splineFollower) {
        throw std::logic_error(
            ErrorText(" needs a Player and a SplineFollower on the same object"));
    }
}

void JumpHolder::OnEnable() {
    if (Player* player = _player.Get()) {
        _subscriptions += player->JumpStarted.Connect(this, &JumpHolder::OnJumpStarted);
        _subscriptions += player->FallStarted.Connect(this, &JumpHolder::OnFallStarted);
    }
}

void JumpHolder::OnDisable() {
    _subscriptions.Clear();
}

void JumpHolder::OnJumpStarted() {
    Run(_yAnimationUp);
}

void JumpHolder::OnFallStarted() {
    Run(_yAnimationDown);
}

void JumpHolder::Run(const AnimationCurve& curve) {
    // Checked before the routine starts, since Animate takes its duration from the last key.
    if (curve.Empty()) {
        throw std::invalid_argument(ErrorText(": a jump curve needs at least one key"));
    }
    StartRoutine(Animate(curve));
}

Routine JumpHolder::Animate(AnimationCurve curve) {
    const Time& clock = GetWorld().GetTime();
    _animationTime = curve.LastKeyTime();
    // Kept in the component, not in the run: if one run is 0.3 s in when another starts here, the
    // older one next evaluates its own curve near time 0 again.
    _startTime = clock.Now();
    float t = 0.0f;
    // Both bounds are read from the component at every step: a newer run moves them.
    while (t < _animationTime) {
        if (SplineFollower* follower = _splineFollower.Get()) {
            // Only the height is replaced; x is read back so that a sideways offset survives the
            // jump.
            follower->SetMotionOffset(Vec2(follower->MotionOffset().x, curve.Evaluate(t)));
        }
        co_await NextFrame();
        t = clock.Now() - _startTime;
    }
}

}  // namespace mr
