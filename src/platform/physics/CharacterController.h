#pragma once

#include "platform/physics/Collider.h"

namespace mr {

// A mover for walking figures: an upright capsule volume that code moves with `Move`, which
// stops at solid volumes and slides along them instead of passing through. It is moved by
// code only (no gravity of its own: callers add a downward part to the move) and blocks
// dynamic bodies like a kinematic volume.
class CharacterController : public Collider {
    MR_COMPONENT(CharacterController)

public:
    // Moves by `delta` (world units), sliding along what it hits. Returns what it touched.
    enum HitFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
    int Move(const Vec3& delta);
    // Touched ground (a surface no steeper than the slope limit) below during the last Move.
    bool IsGrounded() const { return _grounded; }
    // The world velocity of the last Move: how far it really went over the frame time.
    const Vec3& Velocity() const { return _velocity; }

    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    float Radius() const { return _radius; }
    // Throws std::invalid_argument for a negative radius.
    void SetRadius(float radius);
    float Height() const { return _height; }
    // Throws std::invalid_argument for a negative height.
    void SetHeight(float height);
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 LocalCenter() const override { return _center; }

private:
    Vec3 _center{0.0f, 1.0f, 0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;  // degrees
    float _skinWidth = 0.02f;   // gap kept to surfaces, so the next move does not start inside
    bool _grounded = false;
    Vec3 _velocity{0.0f};
};

}  // namespace mr
