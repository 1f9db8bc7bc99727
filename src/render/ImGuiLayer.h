#pragma once

#include <filesystem>
#include <memory>

#include "platform/math/MathTypes.h"
#include "render/UiDrawPass.h"

struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace mr {

// Dear ImGui set up for drawing only: the UI model is painted into its draw lists and
// UiDrawPass draws them over the scene (ImGui's OpenGL 3 backend keeps the font atlas). ImGui takes
// no input here; the game's own UI system routes the pointer. Needs the window's GL context for its
// whole life; one at a time.
class ImGuiLayer {
public:
    // The UI font, DejaVu Sans from fonts-dejavu-core.
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Glyphs are rasterised at this size and scaled for each label: large enough that big
    // titles stay sharp.
    static constexpr float FontPixels = 48.0f;

    // Throws std::runtime_error naming the font when it cannot be read.
    explicit ImGuiLayer(const std::filesystem::path& fontFile = DefaultFont);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Starts a frame for a picture of `size` pixels; paint into `DrawList` until `Render`.
    void BeginFrame(Vec2 size, float deltaTime);
    ImDrawList& DrawList() const;
    ImFont& Font() const { return *_font; }
    // Draws what was painted this frame into the bound framebuffer.
    void Render();

private:
    ImGuiContext* _context = nullptr;
    ImFont* _font = nullptr;
    std::unique_ptr<UiDrawPass> _pass;
};

}  // namespace mr
