/*
 * Filters a rotation by converting it to Euler angles, zeroing the flagged ones and converting
 * back.
 */
#include "movement/segments/IgnoreRotation.h"

#include "platform/math/Rotation.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

Quat IgnoreRotation::Apply(const Quat& rotation) const {
    Vec3 euler = Rotation::ToEuler(rotation);
    // With just `_x` set, angles of (30, 90, 0) become (0, 90, 0).
    if (_x) {
        euler.x = 0.0f;
    }
    if (_y) {
        euler.y = 0.0f;
    }
    if (_z) {
        euler.z = 0.0f;
    }
    return Rotation::FromEuler(euler);
}

void IgnoreRotation::Fields(FieldVisitor& v) {
    v("_x", _x);
    v("_y", _y);
    v("_z", _z);
}

}  // namespace mr
