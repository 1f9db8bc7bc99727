#pragma once

#include "platform/physics/Collider.h"

namespace mr {

// A box volume: `_size` is its full size along the object's axes, before the object's scale.
class BoxCollider : public Collider {
    MR_COMPONENT(BoxCollider)

public:
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    const Vec3& Size() const { return _size; }
    // Throws std::invalid_argument for a negative size.
    void SetSize(const Vec3& size);

    void Fields(FieldVisitor& v) override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 LocalCenter() const override { return _center; }

private:
    Vec3 _center{0.0f};
    Vec3 _size{1.0f};
};

}  // namespace mr
