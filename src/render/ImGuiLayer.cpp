/*
 * Sets up ImGui, its font and the drawing pass, then runs each frame from BeginFrame through
 * painting to Render. The context must exist before the font and the backend, and teardown goes in
 * reverse. Since a throwing constructor skips the destructor, each failure undoes just the steps
 * that had succeeded.
 */
#include "render/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <stdexcept>
#include <system_error>

namespace mr {

ImGuiLayer::ImGuiLayer(const std::filesystem::path& fontFile) {
    std::error_code error;
    // With an error code passed in, a path that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    if (!std::filesystem::is_regular_file(fontFile, error)) {
        throw std::runtime_error("UI font '" + fontFile.string() +
                                 "' not found (install fonts-dejavu-core)");
    }
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    ImFontConfig config;
    config.OversampleH = 2;
    _font = io.Fonts->AddFontFromFileTTF(fontFile.c_str(), FontPixels, &config,
                                         io.Fonts->GetGlyphRangesDefault());
    // The backend is not started when the font failed to load, so in either case only the context
    // needs undoing.
    if (_font == nullptr || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext(_context);
        throw std::runtime_error("cannot set up UI drawing with font '" + fontFile.string() + "'");
    }
    // ImGui's backend keeps the font atlas texture; the drawing is ours.
    try {
        _pass = std::make_unique<UiDrawPass>();
    } catch (...) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(_context);
        throw;
    }
}

ImGuiLayer::~ImGuiLayer() {
    _pass.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

void ImGuiLayer::BeginFrame(Vec2 size, float deltaTime) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(size.x, size.y);
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui needs a positive time step, so a first or paused frame with 0 counts as a sixtieth of
    // a second.
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::DrawList() const {
    return *ImGui::GetForegroundDrawList();
}

void ImGuiLayer::Render() {
    // Closes the frame and builds the draw data, which must happen before it is fetched.
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    // The atlas's white pixel gives untextured shapes a texture coordinate; the last argument is
    // the picture's height in pixels.
    _pass->Draw(data, _font->ContainerAtlas->TexUvWhitePixel,
                static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y));
}

}  // namespace mr
