#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/rendering/Screen.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTestScene.h"
#include "render/CameraMatrices.h"
#include "render/UiPainter.h"

namespace mr {
namespace {

// ImGui without a GL backend: draw lists fill up on the CPU, which is all the painter
// touches, so its output can be read back without a display.
class UiPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        font = io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        io.DisplaySize = ImVec2(screen.x, screen.y);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        scene.world.Frame(1.0f / 60.0f);  // the UI system lays out for the screen
    }
    void TearDown() override {
        ImGui::EndFrame();
        ImGui::DestroyContext(context);
    }

    // Paints the scene's UI; the vertices written, in ImGui's pixels (origin top left).
    std::vector<ImDrawVert> Paint(const Mat4& viewProjection = Mat4(1.0f)) {
        ImDrawList& list = *ImGui::GetForegroundDrawList();
        const int before = list.VtxBuffer.Size;
        painter.Paint(scene.world, screen, viewProjection, list, *font);
        return {list.VtxBuffer.begin() + before, list.VtxBuffer.end()};
    }

    static ImVec2 Low(const std::vector<ImDrawVert>& v) {
        ImVec2 m(1e9f, 1e9f);
        for (const auto& p : v) {
            m = ImVec2(std::min(m.x, p.pos.x), std::min(m.y, p.pos.y));
        }
        return m;
    }
    static ImVec2 High(const std::vector<ImDrawVert>& v) {
        ImVec2 m(-1e9f, -1e9f);
        for (const auto& p : v) {
            m = ImVec2(std::max(m.x, p.pos.x), std::max(m.y, p.pos.y));
        }
        return m;
    }

    const Vec2 screen = Screen::DefaultSize;  // 1080 x 1920, as the test scene lays out
    ImGuiContext* context = nullptr;
    ImFont* font = nullptr;
    test::UiTestScene scene;
    UiPainter painter;
};

// An image 200 x 100 whose bottom left sits at (100, 300) from the screen's bottom left.
TEST_F(UiPainterTest, ImageIsPaintedInItsRectangleWithGroupAlphaAndFill) {
    SceneObject* panel =
        scene.Element(scene.canvas, "Panel", {0, 0}, {0, 0}, {100, 300}, {200, 100}, {0, 0});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* image = panel->AddComponent<Image>();
    image->SetColor({1.0f, 0.0f, 0.0f, 0.5f});

    auto whole = Paint();
    ASSERT_FALSE(whole.empty());
    EXPECT_FLOAT_EQ(Low(whole).x, 100.0f);
    EXPECT_FLOAT_EQ(High(whole).x, 300.0f);
    // ImGui counts from the top of the 1920 pixel screen.
    EXPECT_FLOAT_EQ(Low(whole).y, 1920.0f - 400.0f);
    EXPECT_FLOAT_EQ(High(whole).y, 1920.0f - 300.0f);
    for (const auto& v : whole) {
        EXPECT_EQ(v.col, IM_COL32(255, 0, 0, 64)) << "colour alpha times group alpha";
    }

    image->SetFillMethod(ImageFill::Horizontal);
    image->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(High(Paint()).x, 150.0f);

    panel->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Paint().empty()) << "a faded-out group draws nothing";
}

TEST_F(UiPainterTest, TextSitsByItsAlignmentInItsColour) {
    SceneObject* box =
        scene.Element(scene.canvas, "Box", {0, 0}, {0, 0}, {100, 100}, {600, 200}, {0, 0});
    auto* label = box->AddComponent<TextLabel>();
    label->SetText("Level 3");
    label->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    label->SetFontSize(40.0f);

    struct Case {
        TextAlignment Alignment;
        float Column;  // 0 left, 1 right
        float Row;     // 0 top, 1 bottom
    };
    const Case cases[] = {{TextAlignment::TopLeft, 0, 0},
                          {TextAlignment::Center, 0.5f, 0.5f},
                          {TextAlignment::BottomRight, 1, 1}};
    for (const Case& c : cases) {
        label->SetAlignment(c.Alignment);
        auto glyphs = Paint();
        ASSERT_FALSE(glyphs.empty());
        for (const auto& v : glyphs) {
            ASSERT_EQ(v.col, IM_COL32(0, 255, 0, 255));
        }
        const ImVec2 low = Low(glyphs), high = High(glyphs);
        const float width = high.x - low.x;
        // The box spans x 100..700 and, from the top, y 1620..1820.
        EXPECT_NEAR(low.x, 100.0f + (600.0f - width) * c.Column, 4.0f);
        EXPECT_NEAR(high.y, 1620.0f + 40.0f + (200.0f - 40.0f) * c.Row, 12.0f);
        EXPECT_LT(width, 600.0f);
    }
}

// A button's face: its own colour at rest, lighter under the pointer, darker and smaller while
// pressed, grey when it cannot be used; a shadow below it while usable.
TEST_F(UiPainterTest, ButtonFaceAnswersThePointer) {
    SceneObject* object =
        scene.Element(scene.canvas, "Play", {0, 0}, {0, 0}, {100, 300}, {200, 100}, {0, 0});
    object->AddComponent<Image>()->SetColor({0.5f, 0.25f, 0.0f, 1.0f});
    auto* button = object->AddComponent<Button>();
    // The face's colour: the last vertices written (the shadow comes first).
    auto face = [&] {
        auto v = Paint();
        return v.back().col;
    };
    auto extent = [&] {
        auto v = Paint();
        return High(v).x - Low(v).x;
    };
    const ImU32 rest = face();
    EXPECT_EQ(rest, IM_COL32(128, 64, 0, 255));
    const float restWidth = extent();
    EXPECT_GT(Paint().size(), 6u) << "face and shadow";

    scene.Play(R"({"frame": 0, "x": 200, "y": 350, "down": false})"
               "\n",
               1);
    const ImU32 hovered = face();
    EXPECT_GT(hovered & 0xFF, rest & 0xFF) << "lighter red";

    scene.Play(R"({"frame": 0, "x": 200, "y": 350, "down": true})"
               "\n",
               1);
    EXPECT_LT(face() & 0xFF, rest & 0xFF) << "darker red";
    EXPECT_LT(extent(), restWidth);

    button->SetInteractable(false);
    const ImU32 locked = face();
    const int red = locked & 0xFF, green = (locked >> 8) & 0xFF;
    EXPECT_LT(red - green, 64) << "greyed: red and green closer than the colour's 128 and 64";
}

TEST_F(UiPainterTest, SwitchShowsItsKnobAtTheEndOfItsState) {
    SceneObject* object =
        scene.Element(scene.canvas, "Toggle", {0, 0}, {0, 0}, {100, 300}, {200, 100}, {0, 0});
    auto* image = object->AddComponent<Image>();
    image->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    // The knob: the white vertices.
    auto knob = [&] {
        std::vector<ImDrawVert> white;
        for (const ImDrawVert& v : Paint()) {
            if (v.col == IM_COL32(255, 255, 255, 255)) {
                white.push_back(v);
            }
        }
        return white;
    };
    image->SetSprite("ToggleOn");
    auto on = knob();
    ASSERT_FALSE(on.empty());
    EXPECT_GT(Low(on).x, 200.0f);
    image->SetSprite("ToggleOff");
    auto off = knob();
    ASSERT_FALSE(off.empty());
    EXPECT_LT(High(off).x, 200.0f);
    // Off, the track is grey rather than the image's colour.
    for (const ImDrawVert& v : Paint()) {
        EXPECT_NE(v.col, IM_COL32(0, 255, 0, 255));
    }
}

// A world-space canvas (a health bar) is placed where the camera sees its object.
TEST_F(UiPainterTest, WorldSpaceCanvasFollowsTheCamera) {
    // As a scene file builds it: fields first, creation notices when the object goes live.
    SceneObject* bar = scene.world.CreateObject("Bar");
    bar->SetActive(false);
    bar->AddComponent<RectTransform>()->SetSizeDelta({2.0f, 0.5f});
    LoadContext context;
    LoadFields(*bar->AddComponent<Canvas>(), Json{{"_worldSpace", true}}, context);
    bar->SetActive(true);
    SceneObject* fill = scene.Element(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill->AddComponent<Image>();

    CameraView camera;
    camera.Position = {0.0f, 0.0f, -10.0f};
    const Mat4 viewProjection = ProjectionMatrix(camera, screen.x / screen.y) * ViewMatrix(camera);
    struct Case {
        Vec3 Position;
        Vec2 Centre;  // in ImGui pixels
    };
    // The camera looks along +Z; with a 60 degree view, 10 units ahead the picture is
    // 2 * 10 * tan(30) = 11.547 units high.
    const float unitsPerPixel = 2.0f * 10.0f * std::tan(glm::radians(30.0f)) / screen.y;
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, screen * 0.5f},
        {{2.0f, 1.0f, 0.0f},
         {screen.x * 0.5f + 2.0f / unitsPerPixel, screen.y * 0.5f - 1.0f / unitsPerPixel}},
    };
    for (const Case& c : cases) {
        bar->GetTransform().SetPosition(c.Position);
        auto quad = Paint(viewProjection);
        ASSERT_FALSE(quad.empty());
        EXPECT_NEAR((Low(quad).x + High(quad).x) * 0.5f, c.Centre.x, 1.0f);
        EXPECT_NEAR((Low(quad).y + High(quad).y) * 0.5f, c.Centre.y, 1.0f);
        EXPECT_NEAR(High(quad).x - Low(quad).x, 2.0f / unitsPerPixel, 1.0f);
    }

    bar->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    EXPECT_TRUE(Paint(viewProjection).empty()) << "behind the camera";
}

}  // namespace
}  // namespace mr
