/*
 * Turns a world's UI into coloured triangles and text in an ImGui draw list. Paint first stores
 * what the later steps read (screen size, camera matrix, pointer targets, white texel), then walks
 * the canvases; each graphic is placed as four pixel corners and handed on as an image or a label.
 * Images are built as triangles in a unit square and mapped through those corners by Fill, so one
 * shape serves both flat and perspective-placed rectangles. Nothing is depth tested here: whatever
 * is added later covers what came before, so the order of calls is the picture's layering.
 */
#include "render/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"
#include "render/ButtonLook.h"
#include "render/UiShapes.h"

namespace mr {

// A graphic's rectangle on the screen, corners as RectTransform gives them: bottom left, top
// left, top right, bottom right; with its size in the graphic's own units.
struct UiPainter::Corners {
    // At and Scale depend on this order: 0 to 3 runs along the bottom edge, 0 to 1 up the left
    // one.
    Vec2 Point[4];
    Vec2 LocalSize{0.0f};

    // A point of the unit square of the rectangle (x right, y up).
    Vec2 At(Vec2 unit) const {
        // Interpolates along the bottom and top edges, then between the two, so points stay inside
        // a rectangle skewed by the camera. (0.5, 0.5) gives the mean of the four corners.
        const Vec2 bottom = Point[0] + (Point[3] - Point[0]) * unit.x;
        const Vec2 top = Point[1] + (Point[2] - Point[1]) * unit.x;
        return bottom + (top - bottom) * unit.y;
    }
    // Pixels per local unit, from the rectangle's height (its width when it has none).
    float Scale() const {
        // The threshold keeps a flat rectangle from dividing by zero. A rectangle 50 units high
        // drawn 100 pixels high gives 2, so a font size of 20 becomes 40 pixels.
        if (LocalSize.y > 1e-4f) {
            return glm::length(Point[1] - Point[0]) / LocalSize.y;
        }
        if (LocalSize.x > 1e-4f) {
            return glm::length(Point[3] - Point[0]) / LocalSize.x;
        }
        return 1.0f;
    }
};

namespace {

// Opacity comes from `alpha` alone; c.A is not read. Clamping comes before packing, so a component
// above 1 saturates instead of spilling into its neighbour's bits.
ImU32 ToImColor(const Color& c, float alpha) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return IM_COL32(byte(c.R), byte(c.G), byte(c.B), byte(alpha));
}

// The camera's distance to a world-space canvas, for drawing the far ones first.
float Depth(const Canvas& canvas, const Mat4& viewProjection) {
    // Under a perspective projection clip w grows with the distance in front of the camera. The
    // canvas's own position stands for all its graphics.
    Vec4 clip = viewProjection * Vec4(canvas.GetTransform().Position(), 1.0f);
    return clip.w;
}

}  // namespace

void UiPainter::Paint(World& world, Vec2 screenSize, const Mat4& viewProjection, ImDrawList& list,
                      ImFont& font) {
    auto* ui = world.Find<UISystem>();
    if (ui == nullptr) {
        return;
    }
    _screen = screenSize;
    _viewProjection = viewProjection;
    const Input& input = world.Require<Input>();
    _hovered = ui->ClickTargetAt(input.PointerPosition());
    // A held control looks pressed only while the pointer is still over it; sliding off drops the
    // look and sliding back restores it.
    _pressed = input.PointerHeld() && ui->PressedClickTarget() == _hovered ? _hovered : nullptr;
    _whiteUv = Vec2(font.ContainerAtlas->TexUvWhitePixel.x, font.ContainerAtlas->TexUvWhitePixel.y);
    std::vector<Canvas*> canvases = ui->Canvases();
    std::vector<Canvas*> worldCanvases;
    std::copy_if(canvases.begin(), canvases.end(), std::back_inserter(worldCanvases),
                 [](const Canvas* c) { return c->WorldSpace(); });
    // Far canvases go first so that near ones blend over them. The stable sort keeps the UI
    // system's order for equal depths, which stops such canvases from swapping places between
    // frames.
    std::stable_sort(worldCanvases.begin(), worldCanvases.end(),
                     [&](const Canvas* a, const Canvas* b) {
                         return Depth(*a, viewProjection) > Depth(*b, viewProjection);
                     });
    for (Canvas* canvas : worldCanvases) {
        PaintCanvas(*canvas, world, list, font);
    }
    for (Canvas* canvas : canvases) {
        if (!canvas->WorldSpace()) {
            PaintCanvas(*canvas, world, list, font);
        }
    }
}

void UiPainter::PaintCanvas(const Canvas& canvas, World& world, ImDrawList& list, ImFont& font) {
    for (Graphic* graphic : world.Require<UISystem>().GraphicsOf(canvas)) {
        Corners corners;
        // `corners` is complete only when Place returns true, so a failure must skip the graphic.
        if (!graphic->HasVisual() || !Place(*graphic, canvas.WorldSpace(), corners)) {
            continue;
        }
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            PaintImage(*image, corners, list);
        } else if (auto* label = dynamic_cast<TextLabel*>(graphic)) {
            PaintText(*label, corners, list, font);
        }
    }
}

// One corner at or behind the camera is enough to drop the whole graphic; it is not clipped. A
// graphic without a layout is dropped too.
bool UiPainter::Place(const Graphic& graphic, bool worldSpace, Corners& corners) const {
    const RectTransform* layout = graphic.Layout();
    if (layout == nullptr) {
        return false;
    }
    const auto world = layout->WorldCorners();
    for (int i = 0; i < 4; ++i) {
        Vec2 screen(world[i]);
        if (worldSpace) {
            const Vec4 clip = _viewProjection * Vec4(world[i], 1.0f);
            // Dividing by a w near zero or below would throw the point far off or mirror it.
            if (clip.w <= 1e-4f) {
                return false;
            }
            // Perspective divide, then -1..1 to pixels: 0.5 on a screen 800 wide becomes 0.75,
            // which is pixel 600.
            screen = (Vec2(clip) / clip.w * 0.5f + 0.5f) * _screen;
        }
        // The UI counts from the bottom of the screen, ImGui from the top.
        corners.Point[i] = {screen.x, _screen.y - screen.y};
    }
    corners.LocalSize = layout->LocalRect().Size();
    return true;
}

// The image's own button wins. Otherwise only the direct parent is asked, so an icon on a button
// with a visible background keeps its own look.
const Button* UiPainter::FaceOf(const Image& image) {
    const SceneObject& object = image.GetObject();
    if (const Button* own = object.GetComponent<Button>()) {
        return own;
    }
    const SceneObject* parent = object.Parent();
    if (parent == nullptr) {
        return nullptr;
    }
    const Button* above = parent->GetComponent<Button>();
    const Image* parentImage = parent->GetComponent<Image>();
    const bool parentDrawsNothing = parentImage == nullptr || parentImage->GetColor().A <= 0.0f;
    return above != nullptr && parentDrawsNothing ? above : nullptr;
}

ButtonLook UiPainter::LookOf(const Button& button) const {
    const SceneObject* object = &button.GetObject();
    // Compares object identity with the targets Paint found in this call.
    return ButtonLook::Of(button.IsInteractable(), object == _hovered, object == _pressed);
}

void UiPainter::Fill(const std::vector<Vec2>& triangles, const Corners& corners, ImU32 colour,
                     ImDrawList& list, Vec2 offset) const {
    if (triangles.empty()) {
        return;
    }
    const ImVec2 uv(_whiteUv.x, _whiteUv.y);
    const int count = static_cast<int>(triangles.size());
    // Vertices are not shared between triangles, so there are as many indices as vertices. The
    // reserved count must equal what the loop writes.
    list.PrimReserve(count, count);
    for (const Vec2& unit : triangles) {
        const Vec2 p = corners.At(unit) + offset;
        // The index goes first: PrimWriteVtx advances _VtxCurrentIdx, so the other order would
        // point at the next vertex.
        list.PrimWriteIdx(static_cast<ImDrawIdx>(list._VtxCurrentIdx));
        list.PrimWriteVtx(ImVec2(p.x, p.y), uv, colour);
    }
}

void UiPainter::PaintImage(const Image& image, const Corners& placed, ImDrawList& list) {
    const float alpha = image.EffectiveAlpha();
    if (alpha <= 0.0f) {
        return;
    }
    const std::string& sprite = image.Sprite();
    // insert reports true only for a new name, so each unknown sprite is logged once in the
    // painter's life, not every frame.
    if (!UiShapes::IsKnownPicture(sprite) && _warnedSprites.insert(sprite).second) {
        Log::Warning(
            "image \"{}\": no picture \"{}\" in the window's picture set; drawn as a "
            "rectangle",
            image.GetObject().Path(), sprite);
    }
    ButtonLook look;
    if (const Button* button = FaceOf(image)) {
        look = LookOf(*button);
    }
    // The face grows or shrinks about its centre.
    Corners corners = placed;
    const Vec2 centre = placed.At(Vec2(0.5f));
    for (Vec2& p : corners.Point) {
        // Only the pixel corners move; LocalSize stays, so the aspect below is that of the
        // unscaled face.
        p = centre + (p - centre) * look.Scale;
    }
    const float aspect =
        corners.LocalSize.y > 1e-4f ? corners.LocalSize.x / corners.LocalSize.y : 1.0f;
    const std::vector<Vec2> triangles = UiShapes::FilledTriangles(
        UiShapes::Outline(sprite, aspect), image.FillMethod(), image.FillAmount());
    const float height = glm::length(corners.Point[1] - corners.Point[0]);
    // The shadow is the same shape, added before the face so that the face covers it. ImGui's y
    // points down, so the offset lowers it: 7 pixels for a face 100 high, but 3 for one 30 high.
    if (look.Shadow) {
        Fill(triangles, corners, ToImColor(Color{0.0f, 0.0f, 0.0f, 1.0f}, alpha * 0.3f), list,
             Vec2(0.0f, std::max(3.0f, height * 0.07f)));
    }
    // Three cases: no value for an ordinary picture, false for a switch drawn with a grey track,
    // true for one in the image's colour.
    const std::optional<bool> on = UiShapes::SwitchState(sprite);
    const Color face =
        on && !*on ? Color{0.55f, 0.55f, 0.6f, image.GetColor().A} : image.GetColor();
    Fill(triangles, corners, ToImColor(look.Apply(face), alpha), list);
    if (on) {
        // The knob: a white disc at the end the switch points to.
        const float width = glm::length(corners.Point[3] - corners.Point[0]);
        // Converts a share of the height into a share of the width, which keeps the knob round. On
        // a 100 by 50 track `across` is 0.5 and the knob is 0.38 wide and 0.76 high, 38 pixels
        // both ways; its left edge is 0.56 when on and 0.06 when off.
        const float across = width > 1e-4f ? height / width : 1.0f;
        const float margin = 0.12f;
        const float knob = 1.0f - 2.0f * margin;
        const float left = *on ? 1.0f - margin * across - knob * across : margin * across;
        std::vector<Vec2> disc =
            UiShapes::FilledTriangles(UiShapes::Outline("Circle", 1.0f), ImageFill::None, 1.0f);
        for (Vec2& p : disc) {
            p = Vec2(left + p.x * knob * across, margin + p.y * knob);
        }
        Fill(disc, corners, ToImColor(look.Apply(Color{}), alpha), list);
    }
}

void UiPainter::PaintText(const TextLabel& label, const Corners& corners, ImDrawList& list,
                          ImFont& font) {
    const float alpha = label.EffectiveAlpha();
    const float size = label.FontSize() * corners.Scale();
    if (alpha <= 0.0f || label.Text().empty() || size < 1.0f) {
        return;
    }
    // The rectangle's bounds on the screen; text is not turned with its element.
    ImVec2 min(corners.Point[0].x, corners.Point[0].y);
    ImVec2 max = min;
    for (const Vec2& p : corners.Point) {
        min = ImVec2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = ImVec2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    // The alignment value counts a three by three grid row by row: 5 gives column 1 (right) and
    // row 0.5 (middle).
    const int alignment = static_cast<int>(label.Alignment());
    const float column = static_cast<float>(alignment % 3) * 0.5f;  // 0 left, 0.5, 1 right
    const float row = static_cast<float>(alignment / 3) * 0.5f;     // 0 top, 0.5, 1 bottom

    std::vector<std::string_view> lines;
    const std::string& text = label.Text();
    // Empty lines are kept and take up height, including the one after a trailing newline. The
    // views point into the label's text, which must not change before they are drawn.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(std::string_view(text).substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const float lineHeight = size;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out by `row`: two lines of 20 in a height of 100 start 30 down
    // when centred. Text taller than the rectangle makes it negative and spills over.
    float y = min.y + (max.y - min.y - blockHeight) * row;
    const ImU32 colour = ToImColor(label.GetColor(), alpha);
    for (std::string_view line : lines) {
        // No wrap width is given, so lines break only at newlines.
        const ImVec2 extent =
            font.CalcTextSizeA(size, 1e9f, 0.0f, line.data(), line.data() + line.size());
        const float x = min.x + (max.x - min.x - extent.x) * column;
        // Whole pixels keep the glyphs sharp; y itself stays unrounded so that errors do not add
        // up over the lines.
        list.AddText(&font, size, ImVec2(std::round(x), std::round(y)), colour, line.data(),
                     line.data() + line.size());
        y += lineHeight;
    }
}

}  // namespace mr
