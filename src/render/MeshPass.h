#pragma once

#include <span>
#include <vector>

#include "platform/math/MathTypes.h"
#include "render/FrameLighting.h"
#include "render/GlProgram.h"

namespace mr {

class GpuMesh;

// One shape to draw this frame.
struct MeshDraw {
    const GpuMesh* Mesh = nullptr;
    Mat4 Model{1.0f};
    Color Tint;
    // Added to the lit colour (glowing parts).
    Vec3 Emission{0.0f};
    // False: the colour as it is, without light (flat signs, effects).
    bool Lit = true;
};

// Draws single-coloured meshes, lit or not, fogged. Opaque meshes are drawn first with depth
// writes; see-through ones afterwards from far to near, blended, testing depth without writing
// it (so whatever lies behind them, the sky included, must be drawn before). Needs the
// window's GL context for its whole life.
class MeshPass {
public:
    MeshPass();

    // Orders `draws` opaque first, then see-through from far to near; returns where the
    // see-through ones begin.
    static size_t Order(std::vector<MeshDraw>& draws, const Vec3& cameraPosition);

    void Draw(std::span<const MeshDraw> draws, bool seeThrough, const Mat4& viewProjection,
              const Vec3& cameraPosition, const FrameLighting& lighting);

private:
    GlProgram _program;
};

}  // namespace mr
