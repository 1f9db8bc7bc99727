#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// Where the picture is taken from, in the world's left-handed frame: the camera looks along
// its rotation's +Z with +Y up and +X to the right of the picture.
struct CameraView {
    Vec3 Position{0.0f};
    Quat Rotation = QuatIdentity;
    // Vertical field of view, degrees.
    float FieldOfView = 60.0f;
    float Near = 0.3f;
    float Far = 1000.0f;
};

// World to camera space (x right, y up, z forward, distance along +z).
Mat4 ViewMatrix(const CameraView& camera);
// Camera space to GL clip space for a picture `aspect` = width / height; depth -1 at the near
// plane, +1 at the far plane. No axis is mirrored: the world's right is the picture's right.
Mat4 ProjectionMatrix(const CameraView& camera, float aspect);

}  // namespace mr
