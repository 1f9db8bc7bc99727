#pragma once

#include <GL/glew.h>

#include "platform/math/MathTypes.h"
#include "render/FrameLighting.h"
#include "render/GlProgram.h"

namespace mr {

// Fills the picture with the sky gradient seen through the camera: bottom colour below the
// horizon, blending to the horizon colour at it and to the top colour overhead. Drawn after
// the opaque shapes, at the far plane, so only the pixels they leave shade the sky; before the
// see-through ones, which blend over it. Needs the window's GL context.
class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(const Mat4& viewProjection, const Vec3& cameraPosition, const SkyColors& colors);

private:
    GlProgram _program;
    GLuint _vertexArray = 0;
};

}  // namespace mr
