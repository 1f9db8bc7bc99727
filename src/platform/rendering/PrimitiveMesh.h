#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/rendering/Mesh.h"
#include "platform/serialization/NamedEnumCodec.h"

namespace mr {

// The built-in shapes, centred on the object's origin: a unit cube; a sphere of diameter 1;
// a capsule and a cylinder of diameter 1 and height 2 along Y; a 10 x 10 plane facing up;
// a unit quad in XY facing -Z (towards a camera looking along +Z); a cone of base diameter 1
// and height 1 along Y, its tip up (horns, spikes, beaks, hats). None: no built-in shape
// (a renderer with a generated mesh).
enum class PrimitiveShape { None, Cube, Sphere, Capsule, Cylinder, Plane, Quad, Cone };

template <>
struct EnumNames<PrimitiveShape> {
    using P = std::pair<PrimitiveShape, std::string_view>;
    static constexpr std::array Table{
        P{PrimitiveShape::None, "None"},         P{PrimitiveShape::Cube, "Cube"},
        P{PrimitiveShape::Sphere, "Sphere"},     P{PrimitiveShape::Capsule, "Capsule"},
        P{PrimitiveShape::Cylinder, "Cylinder"}, P{PrimitiveShape::Plane, "Plane"},
        P{PrimitiveShape::Quad, "Quad"},         P{PrimitiveShape::Cone, "Cone"}};
};
MR_NAMED_ENUM_CODEC(PrimitiveShape);

// The mesh data of the built-in shapes, built on first use and shared for the whole run
// (never changed afterwards). Null for None.
class PrimitiveMesh {
public:
    static std::shared_ptr<const Mesh> Get(PrimitiveShape shape);
    // The same shape with far fewer faces, for things seen small and in great numbers.
    static std::shared_ptr<const Mesh> GetCoarse(PrimitiveShape shape);
};

}  // namespace mr
