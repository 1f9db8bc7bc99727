#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

// Remembers the normal of the last ground surface its object collided with, to slide
// directions along it.
class SurfaceSlider : public Component {
    MR_COMPONENT(SurfaceSlider)

public:
    // The part of `direction` along the last ground surface: direction − n × dot(direction, n).
    Vec3 Project(const Vec3& direction) const;
    const Vec3& Normal() const { return _normal; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    // Zero until the first ground contact: `Project` then leaves directions as they are.
    Vec3 _normal{0.0f};
};

}  // namespace mr
