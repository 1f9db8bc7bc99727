#pragma once

#include "platform/math/MathTypes.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// Which Euler angles of a path's rotation a moved object does not follow (forced to 0).
class IgnoreRotation {
public:
    IgnoreRotation() = default;
    IgnoreRotation(bool x, bool y, bool z) : _x(x), _y(y), _z(z) {}

    bool X() const { return _x; }
    bool Y() const { return _y; }
    bool Z() const { return _z; }

    // The rotation with the flagged Euler angles (Z, then X, then Y, degrees) set to 0.
    Quat Apply(const Quat& rotation) const;

    void Fields(FieldVisitor& v);

private:
    bool _x = false;
    bool _y = false;
    bool _z = false;
};

}  // namespace mr
