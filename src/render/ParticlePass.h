#pragma once

#include <GL/glew.h>

#include <vector>

#include "platform/math/MathTypes.h"
#include "render/GlProgram.h"
#include "render/ParticleBurst.h"

namespace mr {

// Draws particles as round, depth-tested, blended dots that keep their world size on screen.
// Needs the window's GL context for its whole life.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // `pixelsPerUnitAtOne`: how many pixels one world unit covers at distance 1 (the
    // projection's vertical scale times half the picture height).
    void Draw(const std::vector<ParticlePoint>& points, const Mat4& viewProjection,
              float pixelsPerUnitAtOne);

private:
    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
};

}  // namespace mr
