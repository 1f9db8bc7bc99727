#include "render/MeshPass.h"

#include <algorithm>

#include "render/GpuMesh.h"

namespace mr {

namespace {

const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalModel;
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogEnabled;
uniform float uFogDensity;
out vec3 vLight;
out float vFog;
out vec2 vUv;
// Light and fog per vertex: the software renderer shades every pixel, so what can be worked
// out at the corners and blended is.
void main() {
    vUv = aUv;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(uNormalModel) * aNormal);
    vLight = uLit != 0 ? uAmbient + uLightColor * max(dot(n, uToLight), 0.0) : vec3(1.0);
    vFog = 0.0;
    if (uFogEnabled != 0) {
        float d = length(world.xyz - uCameraPosition) * uFogDensity;
        vFog = 1.0 - exp(-d * d);
    }
    gl_Position = uViewProjection * world;
}
)";

const char* const FragmentSource = R"(#version 330 core
in vec3 vLight;
in float vFog;
in vec2 vUv;
uniform vec4 uColor;
uniform int uPattern;
uniform vec3 uEdgeColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
out vec4 fragColor;
vec4 Surface() {
    if (uPattern == 1) {
        vec3 c = uColor.rgb * (1.0 - 0.1 * step(0.8, fract(vUv.y / 4.0)));
        float dash = step(abs(vUv.x - 0.5), 0.012) * step(0.5, fract(vUv.y / 5.0));
        c = mix(c, vec3(0.93), dash);
        float kerb = step(vUv.x, 0.05) + step(0.95, vUv.x);
        vec3 kerbColor = mix(uEdgeColor, vec3(0.93), step(0.5, fract(vUv.y / 3.0)));
        return vec4(mix(c, kerbColor, min(kerb, 1.0)), uColor.a);
    }
    if (uPattern == 2) {
        float r = length(vUv - vec2(0.5)) * 2.0;
        return vec4(uColor.rgb, uColor.a * (1.0 - smoothstep(0.3, 1.0, r)));
    }
    return uColor;
}
void main() {
    vec4 surface = Surface();
    vec3 lit = surface.rgb * vLight + uEmission;
    fragColor = vec4(mix(lit, uFogColor, vFog), surface.a);
}
)";

}  // namespace

MeshPass::MeshPass() : _program("mesh", VertexSource, FragmentSource) {}

size_t MeshPass::Order(std::vector<MeshDraw>& draws, const Vec3& cameraPosition) {
    auto seeThrough = std::stable_partition(draws.begin(), draws.end(),
                                            [](const MeshDraw& d) { return d.Tint.A >= 1.0f; });
    auto distance = [&](const MeshDraw& d) {
        return glm::length(Vec3(d.Model[3]) - cameraPosition);
    };
    std::stable_sort(seeThrough, draws.end(), [&](const MeshDraw& a, const MeshDraw& b) {
        return distance(a) > distance(b);
    });
    // Opaque ones near to far, so nearer shapes hide the pixels of farther ones before they
    // are shaded.
    std::stable_sort(draws.begin(), seeThrough, [&](const MeshDraw& a, const MeshDraw& b) {
        return distance(a) < distance(b);
    });
    return static_cast<size_t>(seeThrough - draws.begin());
}

void MeshPass::Draw(std::span<const MeshDraw> draws, bool seeThrough, const Mat4& viewProjection,
                    const Vec3& cameraPosition, const FrameLighting& lighting) {
    if (draws.empty()) {
        return;
    }
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    _program.Set("uToLight", lighting.ToLight);
    _program.Set("uLightColor", lighting.LightColor);
    _program.Set("uAmbient", lighting.Ambient);
    _program.Set("uCameraPosition", cameraPosition);
    _program.Set("uFogEnabled", lighting.FogEnabled ? 1 : 0);
    _program.Set("uFogColor", lighting.FogColor);
    _program.Set("uFogDensity", lighting.FogDensity);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the game's meshes are clockwise from the front
    glCullFace(GL_BACK);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    for (const MeshDraw& draw : draws) {
        _program.Set("uModel", draw.Model);
        _program.Set("uNormalModel", glm::transpose(glm::inverse(draw.Model)));
        _program.Set("uColor", Vec4(draw.Tint.R, draw.Tint.G, draw.Tint.B, draw.Tint.A));
        _program.Set("uEmission", draw.Emission);
        _program.Set("uLit", draw.Lit ? 1 : 0);
        _program.Set("uPattern", static_cast<int>(draw.Pattern));
        _program.Set("uEdgeColor", draw.EdgeColor);
        draw.Mesh->Draw();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace mr
