#pragma once

#include <array>

#include "platform/math/MathTypes.h"
#include "player/figure/FigurePart.h"

namespace mr {

// What a body is doing, as far as its drawn figure cares.
enum class FigureMotion { Rest, Idle, Run, Attack, PowerAttack, Victory, Die };

template <>
struct EnumNames<FigureMotion> {
    using P = std::pair<FigureMotion, std::string_view>;
    static constexpr std::array Table{P{FigureMotion::Rest, "Rest"},
                                      P{FigureMotion::Idle, "Idle"},
                                      P{FigureMotion::Run, "Run"},
                                      P{FigureMotion::Attack, "Attack"},
                                      P{FigureMotion::PowerAttack, "PowerAttack"},
                                      P{FigureMotion::Victory, "Victory"},
                                      P{FigureMotion::Die, "Die"}};
};
MR_NAMED_ENUM_CODEC(FigureMotion);

// The figure's pose at one moment: each limb's turn about its joint (Euler degrees), and the
// whole figure's lift and tilt about its feet.
struct FigurePose {
    std::array<Vec3, EnumNames<FigureLimb>::Table.size()> Limbs{};
    float Lift = 0.0f;
    Vec3 Tilt{0.0f};

    const Vec3& Of(FigureLimb limb) const { return Limbs[static_cast<size_t>(limb)]; }
    Vec3& Of(FigureLimb limb) { return Limbs[static_cast<size_t>(limb)]; }
};

// The pose `progress` into a motion: the animator's normalized time (passes of a looping
// clip count up past 1). `stride` is how far legs and arms swing while running, in degrees.
// Positive X turns a hanging limb backwards; positive Z on a right limb lifts it outwards.
FigurePose PoseFor(FigureMotion motion, float progress, float stride);

}  // namespace mr
