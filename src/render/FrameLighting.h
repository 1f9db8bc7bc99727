#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// How a frame's shapes are lit and fogged, gathered from the world's render settings.
struct FrameLighting {
    // Towards the light (unit length): from above, a little from behind a camera that looks
    // down the track, so the faces the player sees read as lit and the tops brightest.
    Vec3 ToLight = glm::normalize(Vec3(-0.35f, 0.85f, -0.45f));
    // Ambient plus the light on a top face stays just under 1, so white shapes keep their
    // shading instead of washing out.
    Vec3 LightColor{0.6f};
    Vec3 Ambient{0.45f};

    bool FogEnabled = false;
    Vec3 FogColor{0.5f};
    // Exponential-squared fog per world unit of distance from the camera.
    float FogDensity = 0.01f;
};

// The sky gradient by the view direction's elevation.
struct SkyColors {
    Vec3 Top{0.35f, 0.55f, 0.85f};
    Vec3 Horizon{0.75f, 0.85f, 0.95f};
    Vec3 Bottom{0.45f, 0.45f, 0.5f};
};

}  // namespace mr
