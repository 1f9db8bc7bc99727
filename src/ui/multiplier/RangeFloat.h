#pragma once

#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// A pair of floats set in the scene, such as an angle range.
class RangeFloat {
public:
    RangeFloat() = default;
    RangeFloat(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }

    void Fields(FieldVisitor& v) {
        v("_min", _min);
        v("_max", _max);
    }

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace mr
