/*
 * Draws ImGui's finished draw lists with GL. For each list, Draw uploads the vertices and indices,
 * then walks the commands, setting a clip rectangle and a texture for each. A command is split
 * into runs, and each run goes to one of two programs: a solid one that never samples the texture,
 * or a textured one. Both share one vertex array and one projection, and the runs are drawn in
 * list order because later UI paints over earlier UI.
 */
#include "render/UiDrawPass.h"

#include <imgui.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "render/UiRuns.h"

namespace mr {

namespace {

// Takes no uv, and keeps the attribute numbers of the textured shader so that one vertex array
// serves both.
const char* const SolidVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const TexturedVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Where the texture is white the product is just the vertex colour, which is why such runs can do
// without the lookup.
const char* const TexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// ImGui's pixel space (y down from DisplayPos) to clip space.
Mat4 Projection(const ImDrawData& data) {
    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // For an 800x600 display at 0,0, x 0 and 800 map to -1 and 1, while y 0 and 600 map to 1 and
    // -1. Draw turns away empty displays first, as these divisions need a width and a height.
    Mat4 m(1.0f);
    m[0][0] = 2.0f / (right - left);
    m[1][1] = 2.0f / (top - bottom);
    m[2][2] = -1.0f;
    m[3][0] = (right + left) / (left - right);
    m[3][1] = (top + bottom) / (bottom - top);
    return m;
}

}  // namespace

UiDrawPass::UiDrawPass()
    : _solid("ui solid", SolidVertex, GlProgram::VertexColorFragment),
      _textured("ui textured", TexturedVertex, TexturedFragment) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this index buffer, so it must be bound first; later, binding the
    // vertex array is enough to bring the indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const GLsizei stride = sizeof(ImDrawVert);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

UiDrawPass::~UiDrawPass() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiDrawPass::Draw(const ImDrawData& data, const ImVec2& whiteUv, int framebufferHeight) {
    if (data.CmdListsCount == 0 || data.DisplaySize.x <= 0.0f || data.DisplaySize.y <= 0.0f) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over an empty pixel gives 0.5,
    // where the colour factors would give 0.25, and an opaque pixel stays at 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The UI has no depth of its own; what is drawn later lies on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    const Mat4 projection = Projection(data);
    _solid.Use();
    _solid.Set("uProjection", projection);
    _textured.Use();
    _textured.Set("uProjection", projection);
    _textured.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    constexpr GLenum IndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        // The vertex array does not store the current GL_ARRAY_BUFFER binding, so the upload has
        // to name its buffer.
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback != nullptr) {
                continue;  // nothing here asks ImGui for callbacks
            }
            const float x1 = command.ClipRect.x - data.DisplayPos.x;
            const float y1 = command.ClipRect.y - data.DisplayPos.y;
            const float x2 = command.ClipRect.z - data.DisplayPos.x;
            const float y2 = command.ClipRect.w - data.DisplayPos.y;
            // An empty clip rectangle shows nothing, and glScissor rejects negative sizes.
            if (x2 <= x1 || y2 <= y1) {
                continue;
            }
            // ImGui measures down from the top, GL up from the bottom: in a 600-row framebuffer, a
            // clip from y 100 to 150 starts at GL row 450 and is 50 high. No scale is applied, so
            // one ImGui unit has to be one framebuffer pixel.
            glScissor(static_cast<GLint>(x1), static_cast<GLint>(framebufferHeight - y2),
                      static_cast<GLsizei>(x2 - x1), static_cast<GLsizei>(y2 - y1));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            for (const UiRun& run :
                 SplitUiRuns(list.VtxBuffer.Data, command.VtxOffset, list.IdxBuffer.Data,
                             command.IdxOffset, command.ElemCount, whiteUv)) {
                (run.Solid ? _solid : _textured).Use();
                // FirstIndex counts from the start of the list's index buffer and is turned into a
                // byte offset. The indices are relative to the command's VtxOffset, which GL adds
                // back: index 10 with offset 70000 reads vertex 70010, beyond what a 16-bit index
                // could reach alone.
                glDrawElementsBaseVertex(
                    GL_TRIANGLES, static_cast<GLsizei>(run.IndexCount), IndexType,
                    reinterpret_cast<const void*>(run.FirstIndex * sizeof(ImDrawIdx)),
                    static_cast<GLint>(command.VtxOffset));
            }
        }
    }
    glBindVertexArray(0);
    // A scissor left on would also crop the next frame's glClear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace mr
