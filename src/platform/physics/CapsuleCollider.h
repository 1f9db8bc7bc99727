#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace mr {

// The axis a capsule's length runs along, in the object's axes.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// Scene files write the direction as 0, 1, 2 or "X", "Y", "Z"; anything else is refused
// (defined in CapsuleCollider.cpp).
template <>
struct FieldCodec<CapsuleDirection>;

// Builds a capsule shape of a total `height` (caps included) along `direction`, scaled by the
// object's world scale: the length by the scale along the axis, the radius by the largest of
// the other two. Shared by CapsuleCollider and CharacterController.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height,
                                                   CapsuleDirection direction, const Vec3& scale);

// A capsule volume: a cylinder with two half-sphere caps; `_height` includes the caps and
// is never less than twice the radius in effect.
class CapsuleCollider : public Collider {
    MR_COMPONENT(CapsuleCollider)

public:
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    float Radius() const { return _radius; }
    // Throws std::invalid_argument for a negative radius.
    void SetRadius(float radius);
    float Height() const { return _height; }
    // Throws std::invalid_argument for a negative height.
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 LocalCenter() const override { return _center; }

private:
    Vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace mr
