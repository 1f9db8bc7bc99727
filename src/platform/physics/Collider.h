#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Bounds.h"

class btCollisionShape;

namespace mr {

class Rigidbody;
struct ColliderEntry;

// The base of every physics volume. A trigger volume only reports who is inside it (enter,
// stay, exit); a solid one also blocks bodies and reports collisions. The volume takes part in
// physics while the component is enabled and its object active; its layer is its object's
// layer. It belongs to the nearest enabled `Rigidbody` on its object or an ancestor (moving
// with it) or, without one, is a static volume that follows its transform when code moves it.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The world box around the volume at its transform's current pose.
    mr::Bounds Bounds() const;
    // The body this volume is part of, or null.
    Rigidbody* AttachedBody() const;
    // Creation order of the volume (set when first enabled); contact notices are ordered by it.
    uint64_t Serial() const { return _serial; }

    void Fields(FieldVisitor& v) override;

protected:
    friend class PhysicsWorld;

    // The shape at a world scale of the object, with the centre at its origin.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    // Offset of the shape from the object's origin, in the object's unscaled axes.
    virtual Vec3 LocalCenter() const = 0;
    // Subclasses call this after a change of size or centre.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

    // Physics-side state; owned by the PhysicsWorld, set while the volume takes part.
    ColliderEntry* _entry = nullptr;

private:
    bool _isTrigger = false;
    uint64_t _serial = 0;
};

}  // namespace mr
