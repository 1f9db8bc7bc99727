/*
 * Uploads a list of particles into one vertex buffer and draws it as GL points in a single call;
 * the vertex shader sizes each point by distance and the fragment shader cuts it round. The
 * constructor records the vertex layout once in the vertex array, so Draw just refills the buffer
 * and sets uniforms and blend state.
 */
#include "render/ParticlePass.h"

#include <cstddef>

namespace mr {

namespace {

// A dot shrinks with clip-space w: 0.25 units at 520 pixels per unit and w 10 give 13 pixels. The
// inner max keeps the divisor above zero, the outer one keeps far dots at least a pixel wide.
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPixelsPerUnit;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = max(aSize * uPixelsPerUnit / max(gl_Position.w, 0.001), 1.0);
    vColor = aColor;
}
)";

// The point's square runs from -1 to 1 here, so a corner has a squared length of 2 and is dropped.
const char* const FragmentSource = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 offset = gl_PointCoord * 2.0 - 1.0;
    if (dot(offset, offset) > 1.0) {
        discard;
    }
    fragColor = vColor;
}
)";

}  // namespace

ParticlePass::ParticlePass() : _program("particles", VertexSource, FragmentSource) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const GLsizei stride = sizeof(ParticlePoint);
    static_assert(sizeof(ParticlePoint) == 8 * sizeof(float), "position, colour, size");
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticlePoint, Tint)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ParticlePoint, Size)));
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void ParticlePass::Draw(const std::vector<ParticlePoint>& points, const Mat4& viewProjection,
                        float pixelsPerUnitAtOne) {
    if (points.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(ParticlePoint)),
                 points.data(), GL_STREAM_DRAW);
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    _program.Set("uPixelsPerUnit", pixelsPerUnitAtOne);
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so overlapping dots blend in list order instead of the
    // first one hiding those behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points.size()));
    glBindVertexArray(0);
    glDisable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace mr
