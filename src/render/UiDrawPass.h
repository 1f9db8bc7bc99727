#pragma once

#include <GL/glew.h>

#include "render/GlProgram.h"

struct ImDrawData;
struct ImVec2;

namespace mr {

// Draws ImGui's draw lists over the scene, blended, clipped by each command's rectangle.
// Solid shapes (see SplitUiRuns) are drawn from their vertex colours alone and only text reads
// the font atlas: texture reads are what the software renderer pays most for per pixel, and
// most of the UI's area is solid panels, bars and the banner. The picture is the same as
// sampling the white texel. Needs the window's GL context for its whole life.
class UiDrawPass {
public:
    UiDrawPass();
    ~UiDrawPass();
    UiDrawPass(const UiDrawPass&) = delete;
    UiDrawPass& operator=(const UiDrawPass&) = delete;

    // Into the bound framebuffer of `framebufferHeight` pixels; `whiteUv` is the atlas's white
    // texel. Leaves blending, depth testing and clipping off.
    void Draw(const ImDrawData& data, const ImVec2& whiteUv, int framebufferHeight);

private:
    GlProgram _solid;
    GlProgram _textured;
    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
};

}  // namespace mr
