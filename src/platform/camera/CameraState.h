#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// A camera pose: what a virtual camera wants the real camera to show.
struct CameraState {
    Vec3 Position{0.0f};
    Quat Rotation = QuatIdentity;
    // Vertical field of view in degrees.
    float FieldOfView = 60.0f;
};

}  // namespace mr
