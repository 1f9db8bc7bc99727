#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math/MathTypes.h"
#include "platform/rendering/PrimitiveMesh.h"
#include "platform/serialization/FieldVisitor.h"
#include "platform/serialization/NamedEnumCodec.h"

namespace mr {

// The joint a figure part swings about; `None` parts stay where they are put.
enum class FigureLimb {
    None,
    Head,
    ArmLeft,
    ArmRight,
    LegLeft,
    LegRight,
    Tail,
    WingLeft,
    WingRight
};

template <>
struct EnumNames<FigureLimb> {
    using P = std::pair<FigureLimb, std::string_view>;
    static constexpr std::array Table{
        P{FigureLimb::None, "None"},          P{FigureLimb::Head, "Head"},
        P{FigureLimb::ArmLeft, "ArmLeft"},    P{FigureLimb::ArmRight, "ArmRight"},
        P{FigureLimb::LegLeft, "LegLeft"},    P{FigureLimb::LegRight, "LegRight"},
        P{FigureLimb::Tail, "Tail"},          P{FigureLimb::WingLeft, "WingLeft"},
        P{FigureLimb::WingRight, "WingRight"}};
};
MR_NAMED_ENUM_CODEC(FigureLimb);

// The limb on the other side of the body (itself for a middle limb).
FigureLimb MirroredLimb(FigureLimb limb);

// One shape of a figure, in figure space: feet on y = 0, facing +Z, about 2 units tall for a
// first form. A limb part hangs from its `Joint` and turns about it; `Mirror` adds the same
// part on the other side (x negated, left and right limbs swapped). A part shows from form
// `FromForm` up to form `ToForm` (forms: 0, 1, 2 the evolutions, 3 a boss).
struct FigurePart {
    std::string Name;
    PrimitiveShape Shape = PrimitiveShape::Sphere;
    Color Tint;
    // Added light, for eyes and glowing bits.
    Color Glow{0.0f, 0.0f, 0.0f, 1.0f};
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 Scale{1.0f};
    FigureLimb Limb = FigureLimb::None;
    Vec3 Joint{0.0f};
    bool Mirror = false;
    // Eyes turn a glowing red on a boss.
    bool Eye = false;
    int FromForm = 0;
    int ToForm = 3;

    void Fields(FieldVisitor& v);
};

}  // namespace mr
