#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"

namespace mr {

class Player;
class SplineFollower;

// Lifts and lowers the runner at jump ramps: on the player's `JumpStarted` and `FallStarted`
// it plays a height curve into the height of its spline follower's motion offset, one value
// per frame, for the curve's duration. The path is not changed.
// A run started while another runs does not stop it: both keep writing, each its own curve,
// and both measure time from the newer start and end with the newer duration.
// Needs a Player and a SplineFollower on its own object.
class JumpHolder : public Component {
    MR_COMPONENT(JumpHolder)

public:
    void OnJumpStarted();
    void OnFallStarted();

    void SetCurves(AnimationCurve up, AnimationCurve down);

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The curve is copied into the run, so a run never reads a curve replaced meanwhile.
    Routine Animate(AnimationCurve curve);
    // Throws std::invalid_argument for a curve without keys.
    void Run(const AnimationCurve& curve);

    AnimationCurve _yAnimationUp;
    AnimationCurve _yAnimationDown;
    float _startTime = 0.0f;
    float _animationTime = 0.0f;
    ObjectRef<Player> _player;
    ObjectRef<SplineFollower> _splineFollower;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
