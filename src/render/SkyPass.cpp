#include "render/SkyPass.h"

namespace mr {

namespace {

// One triangle covering the screen, made from the vertex index; no buffers needed.
const char* const VertexSource = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vClip = corner * 2.0 - 1.0;
    gl_Position = vec4(vClip, 0.0, 1.0);
}
)";

const char* const FragmentSource = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float elevation = direction.y;
    vec3 color = elevation >= 0.0 ? mix(uHorizon, uTop, pow(elevation, 0.6))
                                  : mix(uHorizon, uBottom, pow(-elevation, 0.4));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : _program("sky", VertexSource, FragmentSource) {
    glGenVertexArrays(1, &_vertexArray);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void SkyPass::Draw(const Mat4& viewProjection, const SkyColors& colors) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(viewProjection));
    _program.Set("uTop", colors.Top);
    _program.Set("uHorizon", colors.Horizon);
    _program.Set("uBottom", colors.Bottom);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace mr
