/*
 * Computes figure poses from a motion and its progress, with no state kept between calls. PoseFor
 * wraps or clamps the progress, then hands a zeroed pose to the function for that motion, which
 * sets just the limbs it moves. Looping motions are built from sines that meet at the ends of a
 * pass, one-shot motions from Ease ramps.
 */
#include "player/figure/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mr {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Smooth 0..1 between `from` and `to`.
float Ease(float t, float from, float to) {
    // The bounds must differ, as their difference divides. A quarter of the way gives 0.0625 *
    // 2.5, about 0.16; halfway gives 0.5.
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// Both sides of a pair of limbs: `swing` about X (the right one opposite), `spread` outwards.
void Pair(FigurePose& pose, FigureLimb left, FigureLimb right, float swing, float spread) {
    pose.Of(left) = {swing, 0.0f, -spread};
    pose.Of(right) = {-swing, 0.0f, spread};
}

void Run(FigurePose& pose, float t, float stride) {
    // One full stride per pass, with the arms swinging against the legs. At t = 0.25 and a stride
    // of 35 the left leg is at 35, the right at -35 and the body at its highest.
    const float s = std::sin(t * Tau);
    Pair(pose, FigureLimb::LegLeft, FigureLimb::LegRight, stride * s, 0.0f);
    Pair(pose, FigureLimb::ArmLeft, FigureLimb::ArmRight, -stride * s, 8.0f);
    pose.Of(FigureLimb::Tail) = {10.0f, 25.0f * s, 0.0f};
    // Twice the stride's frequency, so the wings beat twice a pass, between -10 and 50 degrees.
    const float flap = 20.0f + 30.0f * std::sin(t * 2.0f * Tau);
    Pair(pose, FigureLimb::WingLeft, FigureLimb::WingRight, 0.0f, flap);
    pose.Of(FigureLimb::Head) = {4.0f * std::sin(t * 2.0f * Tau), 0.0f, 0.0f};
    pose.Lift = 0.08f * std::abs(s);
    pose.Tilt = {8.0f, 0.0f, 0.0f};
}

void Idle(FigurePose& pose, float t) {
    // One slow sine drives everything, so the limbs breathe together; the arms spread between 3
    // and 9 degrees.
    const float s = std::sin(t * Tau);
    Pair(pose, FigureLimb::ArmLeft, FigureLimb::ArmRight, 0.0f, 6.0f + 3.0f * s);
    pose.Of(FigureLimb::Head) = {3.0f * s, 0.0f, 0.0f};
    pose.Of(FigureLimb::Tail) = {0.0f, 12.0f * s, 0.0f};
    Pair(pose, FigureLimb::WingLeft, FigureLimb::WingRight, 0.0f, 10.0f + 8.0f * s);
}

// A straight punch with the right arm: wind up, strike (the hit lands near 0.45), recover.
void Attack(FigurePose& pose, float t) {
    const float wind = Ease(t, 0.0f, 0.25f);
    const float strike = Ease(t, 0.25f, 0.42f);
    const float back = Ease(t, 0.7f, 1.0f);
    // The arm draws back to 40 degrees at t = 0.25, reaches 40 - 140 = -100 at 0.42, holds until
    // 0.7 and returns to 0 at the end.
    const float arm = (40.0f * wind - 140.0f * strike) * (1.0f - back);
    pose.Of(FigureLimb::ArmRight) = {arm, 0.0f, 10.0f};
    pose.Of(FigureLimb::ArmLeft) = {-35.0f, 0.0f, -10.0f};
    Pair(pose, FigureLimb::LegLeft, FigureLimb::LegRight, -15.0f, 4.0f);
    pose.Tilt = {10.0f * strike * (1.0f - back), (-15.0f * wind + 35.0f * strike) * (1.0f - back),
                 0.0f};
}

// Both arms raised overhead and slammed down (the hit lands at half time), with a hop.
void PowerAttack(FigurePose& pose, float t) {
    const float raise = Ease(t, 0.0f, 0.4f);
    const float slam = Ease(t, 0.4f, 0.5f);
    const float back = Ease(t, 0.7f, 1.0f);
    // The arms reach -170 at t = 0.4 and -80 at 0.5. Both turn the same way, so they are set
    // directly instead of through Pair, which would oppose them.
    const float arms = (-170.0f * raise + 90.0f * slam) * (1.0f - back);
    pose.Of(FigureLimb::ArmLeft) = {arms, 0.0f, -15.0f};
    pose.Of(FigureLimb::ArmRight) = {arms, 0.0f, 15.0f};
    Pair(pose, FigureLimb::WingLeft, FigureLimb::WingRight, 0.0f, 60.0f * raise * (1.0f - back));
    // The half sine leaves the ground at t = 0.15, peaks at 0.325 and lands at 0.5, just as the
    // slam ends.
    pose.Lift = 0.35f * std::sin(std::numbers::pi_v<float> * Ease(t, 0.15f, 0.5f));
    pose.Tilt = {(-8.0f * raise + 25.0f * slam) * (1.0f - back), 0.0f, 0.0f};
}

// Arms up and waving, hopping on the spot.
void Victory(FigurePose& pose, float t) {
    const float wave = std::sin(t * 2.0f * Tau);
    Pair(pose, FigureLimb::ArmLeft, FigureLimb::ArmRight, 0.0f, 150.0f + 15.0f * wave);
    Pair(pose, FigureLimb::WingLeft, FigureLimb::WingRight, 0.0f, 40.0f + 30.0f * wave);
    pose.Of(FigureLimb::Tail) = {-20.0f, 30.0f * wave, 0.0f};
    // The absolute value turns one sine wave into two hops a pass.
    pose.Lift = 0.3f * std::abs(std::sin(t * 2.0f * std::numbers::pi_v<float>));
}

// Falls over backwards and stays down, limbs thrown out.
void Die(FigurePose& pose, float t) {
    // The fall is complete at t = 0.4; after that the pose no longer changes.
    const float fall = Ease(t, 0.0f, 0.4f);
    Pair(pose, FigureLimb::ArmLeft, FigureLimb::ArmRight, -30.0f * fall, 70.0f * fall);
    Pair(pose, FigureLimb::LegLeft, FigureLimb::LegRight, -20.0f * fall, 15.0f * fall);
    Pair(pose, FigureLimb::WingLeft, FigureLimb::WingRight, 0.0f, -20.0f * fall);
    pose.Tilt = {-90.0f * fall, 0.0f, 0.0f};
}

}  // namespace

FigurePose PoseFor(FigureMotion motion, float progress, float stride) {
    FigurePose pose;
    // Keeps the fraction of a pass: 2.3 becomes 0.3.
    const float looped = progress - std::floor(progress);
    // Past its end a one-shot motion holds its last pose, so a dead figure stays down.
    const float once = std::clamp(progress, 0.0f, 1.0f);
    switch (motion) {
        case FigureMotion::Rest:
            break;
        case FigureMotion::Idle:
            Idle(pose, looped);
            break;
        case FigureMotion::Run:
            Run(pose, looped, stride);
            break;
        case FigureMotion::Attack:
            Attack(pose, once);
            break;
        case FigureMotion::PowerAttack:
            PowerAttack(pose, once);
            break;
        case FigureMotion::Victory:
            Victory(pose, looped);
            break;
        case FigureMotion::Die:
            Die(pose, once);
            break;
    }
    return pose;
}

}  // namespace mr
