#include "render/MeshPass.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "render/DrawBatches.h"
#include "render/GpuMesh.h"

namespace mr {

namespace {

// One vertex stage for every pattern. Each copy of a mesh brings its placement, colours and
// light switch as per-instance attributes, so all copies of a mesh go in one draw call.
// Light and fog are worked out per vertex: the software renderer shades every pixel, so what
// can be worked out at the corners and blended is. A plain surface's whole colour is final
// here (`vColor`); the patterned ones take the light and fog to their pixels.
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalModel;
layout(location = 10) in vec4 iColor;
// rgb: the glow added to the lit colour; a: 1 lit, 0 the colour as it is.
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec3 iEdgeColor;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogEnabled;
uniform float uFogDensity;
uniform vec3 uFogColor;
out vec4 vColor;
out vec3 vLight;
out float vFog;
out vec2 vUv;
flat out vec4 vTint;
flat out vec3 vEmission;
flat out vec3 vEdgeColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 n = normalize(iNormalModel * aNormal);
    vLight = iEmission.a != 0.0 ? uAmbient + uLightColor * max(dot(n, uToLight), 0.0)
                                : vec3(1.0);
    vFog = 0.0;
    if (uFogEnabled != 0) {
        float d = length(world.xyz - uCameraPosition) * uFogDensity;
        vFog = 1.0 - exp(-d * d);
    }
    vColor = vec4(mix(iColor.rgb * vLight + iEmission.rgb, uFogColor, vFog), iColor.a);
    vUv = aUv;
    vTint = iColor;
    vEmission = iEmission.rgb;
    vEdgeColor = iEdgeColor;
    gl_Position = uViewProjection * world;
}
)";

// Kerbs in the edge colour and white at both sides, dashes down the middle and faint bands
// across, by the road's texture coordinates (u across, v metres along).
const char* const RoadSource = R"(#version 330 core
in vec3 vLight;
in float vFog;
in vec2 vUv;
flat in vec4 vTint;
flat in vec3 vEmission;
flat in vec3 vEdgeColor;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 c = vTint.rgb * (1.0 - 0.1 * step(0.8, fract(vUv.y / 4.0)));
    float dash = step(abs(vUv.x - 0.5), 0.012) * step(0.5, fract(vUv.y / 5.0));
    c = mix(c, vec3(0.93), dash);
    float kerb = step(vUv.x, 0.05) + step(0.95, vUv.x);
    vec3 kerbColor = mix(vEdgeColor, vec3(0.93), step(0.5, fract(vUv.y / 3.0)));
    c = mix(c, kerbColor, min(kerb, 1.0));
    fragColor = vec4(mix(c * vLight + vEmission, uFogColor, vFog), vTint.a);
}
)";

// A soft dark disc over the unit quad, fading out to its rim.
const char* const ShadowSource = R"(#version 330 core
in vec3 vLight;
in float vFog;
in vec2 vUv;
flat in vec4 vTint;
flat in vec3 vEmission;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float r = length(vUv - vec2(0.5)) * 2.0;
    float alpha = vTint.a * (1.0 - smoothstep(0.3, 1.0, r));
    fragColor = vec4(mix(vTint.rgb * vLight + vEmission, uFogColor, vFog), alpha);
}
)";

// The per-instance attributes as the vertex stage reads them.
struct Instance {
    float Model[16];
    float NormalModel[9];
    float Tint[4];
    float Emission[4];
    float EdgeColor[3];
};
static_assert(sizeof(Instance) == 36 * sizeof(float), "tightly packed floats");

Instance InstanceOf(const MeshDraw& draw) {
    Instance instance{};
    const float* model = &draw.Model[0][0];
    std::copy(model, model + 16, instance.Model);
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(draw.Model));
    const float* n = &normal[0][0];
    std::copy(n, n + 9, instance.NormalModel);
    const float tint[4] = {draw.Tint.R, draw.Tint.G, draw.Tint.B, draw.Tint.A};
    std::copy(tint, tint + 4, instance.Tint);
    const float emission[4] = {draw.Emission.r, draw.Emission.g, draw.Emission.b,
                               draw.Lit ? 1.0f : 0.0f};
    std::copy(emission, emission + 4, instance.Emission);
    const float edge[3] = {draw.EdgeColor.r, draw.EdgeColor.g, draw.EdgeColor.b};
    std::copy(edge, edge + 3, instance.EdgeColor);
    return instance;
}

// Points the per-instance attributes of the bound vertex array at the instances from byte
// `first` of the bound array buffer on.
void AttachInstances(uintptr_t first) {
    constexpr GLsizei Stride = sizeof(Instance);
    auto at = [&](size_t offset) { return reinterpret_cast<const void*>(first + offset); };
    auto attribute = [&](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, Stride, at(offset));
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column) {
        attribute(3 + column, 4, offsetof(Instance, Model) + column * 4 * sizeof(float));
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(7 + column, 3, offsetof(Instance, NormalModel) + column * 3 * sizeof(float));
    }
    attribute(10, 4, offsetof(Instance, Tint));
    attribute(11, 4, offsetof(Instance, Emission));
    attribute(12, 3, offsetof(Instance, EdgeColor));
}

}  // namespace

MeshPass::MeshPass()
    : _plain("mesh", VertexSource, GlProgram::VertexColorFragment),
      _road("road", VertexSource, RoadSource),
      _shadow("shadow", VertexSource, ShadowSource) {
    glGenBuffers(1, &_instances);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &_instances);
}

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

const GlProgram& MeshPass::ProgramFor(MeshPattern pattern) const {
    switch (pattern) {
        case MeshPattern::Road:
            return _road;
        case MeshPattern::Shadow:
            return _shadow;
        case MeshPattern::Plain:
            break;
    }
    return _plain;
}

void MeshPass::Draw(std::span<MeshDraw> draws, bool seeThrough, const Mat4& viewProjection,
                    const Vec3& cameraPosition, const FrameLighting& lighting) {
    if (draws.empty()) {
        return;
    }
    const std::vector<DrawBatch> batches = BatchDraws(draws, seeThrough);
    _packed.clear();
    for (const MeshDraw& draw : draws) {
        const Instance instance = InstanceOf(draw);
        const float* values = instance.Model;
        _packed.insert(_packed.end(), values, values + sizeof(Instance) / sizeof(float));
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_packed.size() * sizeof(float)),
                 _packed.data(), GL_STREAM_DRAW);

    for (const GlProgram* program : {&_plain, &_road, &_shadow}) {
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uToLight", lighting.ToLight);
        program->Set("uLightColor", lighting.LightColor);
        program->Set("uAmbient", lighting.Ambient);
        program->Set("uCameraPosition", cameraPosition);
        program->Set("uFogEnabled", lighting.FogEnabled ? 1 : 0);
        program->Set("uFogColor", lighting.FogColor);
        program->Set("uFogDensity", lighting.FogDensity);
    }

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
    const GlProgram* current = nullptr;
    for (const DrawBatch& batch : batches) {
        const MeshDraw& first = draws[batch.First];
        const GlProgram& program = ProgramFor(first.Pattern);
        if (&program != current) {
            program.Use();
            current = &program;
        }
        first.Mesh->DrawInstances(static_cast<int>(batch.Count), [&] {
            glBindBuffer(GL_ARRAY_BUFFER, _instances);
            AttachInstances(batch.First * sizeof(Instance));
        });
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace mr
