#pragma once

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

// Draws single-coloured meshes, lit or not, fogged: opaque ones first, then see-through ones from
// far to near with blending. Needs the window's GL context for its whole life.
class MeshPass {
public:
    MeshPass();

    // `draws` is reordered.
    void Draw(std::vector<MeshDraw>& draws, const Mat4& viewProjection, const Vec3& cameraPosition,
              const FrameLighting& lighting);

private:
    GlProgram _program;
};

}  // namespace mr
