#include "render/SkyPass.h"

namespace mr {

namespace {

// One triangle covering the screen, made from the vertex index; no buffers needed.
// One triangle covering the screen at the far plane, made from the vertex index (no buffers).
// The far-plane point under each corner is passed on in homogeneous form, which interpolates
// exactly across the screen, so each pixel only divides and normalises.
const char* const VertexSource = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 clip = corner * 2.0 - 1.0;
    vFar = uInverseViewProjection * vec4(clip, 1.0, 1.0);
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

const char* const FragmentSource = R"(#version 330 core
in vec4 vFar;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float elevation = normalize(vFar.xyz / vFar.w - uCameraPosition).y;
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

void SkyPass::Draw(const Mat4& viewProjection, const Vec3& cameraPosition,
                   const SkyColors& colors) {
    // At the far plane behind everything opaque drawn so far: only uncovered pixels shade.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(viewProjection));
    _program.Set("uCameraPosition", cameraPosition);
    _program.Set("uTop", colors.Top);
    _program.Set("uHorizon", colors.Horizon);
    _program.Set("uBottom", colors.Bottom);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace mr
