#pragma once

#include <span>
#include <vector>

#include "platform/math/MathTypes.h"
#include "render/FrameLighting.h"
#include "render/GlProgram.h"

namespace mr {

class GpuMesh;

// A surface drawn with a pattern of its own, by its material's shading model.
enum class MeshPattern : int {
    // One colour.
    Plain = 0,
    // "Road": kerbs in the edge colour and white at both sides, dashes down the middle and
    // faint bands across, laid out by the road's texture coordinates (u across, v metres
    // along), so the surface streams past at the runner's speed.
    Road = 1,
    // "Shadow": a soft dark disc over the unit quad, fading out to its rim.
    Shadow = 2,
};

// One shape to draw this frame.
struct MeshDraw {
    const GpuMesh* Mesh = nullptr;
    Mat4 Model{1.0f};
    Color Tint;
    // Added to the lit colour (glowing parts).
    Vec3 Emission{0.0f};
    // False: the colour as it is, without light (flat signs, effects).
    bool Lit = true;
    MeshPattern Pattern = MeshPattern::Plain;
    // The road's kerb colour.
    Vec3 EdgeColor{0.8f, 0.15f, 0.1f};
};

// Draws single-coloured or patterned meshes, lit or not, fogged. Opaque meshes are drawn first with
// depth writes; see-through ones afterwards from far to near, blended, testing depth without
// writing it (so whatever lies behind them, the sky included, must be drawn before). The copies
// of one mesh go in one instanced draw call (see BatchDraws): a figure is made of a handful of
// shared shapes, so a crowd of figures costs a few calls. Needs the window's GL context for its
// whole life.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Orders `draws` opaque first from near to far, then see-through from far to near; returns
    // where the see-through ones begin.
    static size_t Order(std::vector<MeshDraw>& draws, const Vec3& cameraPosition);

    // Draws `draws`, which it may reorder (opaque ones only, see BatchDraws).
    void Draw(std::span<MeshDraw> draws, bool seeThrough, const Mat4& viewProjection,
              const Vec3& cameraPosition, const FrameLighting& lighting);

private:
    const GlProgram& ProgramFor(MeshPattern pattern) const;

    // One program per pattern, so a plain surface's pixels do nothing but take their colour.
    GlProgram _plain;
    GlProgram _road;
    GlProgram _shadow;
    GLuint _instances = 0;
    std::vector<float> _packed;
};

}  // namespace mr
