#pragma once

#include "platform/physics/Collider.h"

namespace mr {

// A sphere volume. Under a non-uniform scale the radius grows with the largest axis.
class SphereCollider : public Collider {
    MR_COMPONENT(SphereCollider)

public:
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    float Radius() const { return _radius; }
    // Throws std::invalid_argument for a negative radius.
    void SetRadius(float radius);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 LocalCenter() const override { return _center; }

private:
    Vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace mr
