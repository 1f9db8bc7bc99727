#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/math/MathTypes.h"

struct ImDrawList;
struct ImFont;
typedef unsigned int ImU32;

namespace mr {

class World;
class Button;
class Canvas;
class SceneObject;
struct ButtonLook;
class Graphic;
class Image;
class TextLabel;

// Paints the world's UI into an ImGui draw list, as the UI system lays it out for the
// screen: world-space canvases first, placed through the camera (health bars over the
// characters), then screen-space canvases in draw order. Images are pictures of the window's
// picture set (UiShapes) with their colour and fill; text labels use `font`. Everything is
// tinted by its canvas groups' alpha. A button's face (the image on the button's object, or
// the images just below a button that draws nothing itself) answers the pointer: lighter when
// hovered, darker and smaller while pressed, grey when not interactable, with a shadow while
// usable. Switch pictures get their knob. Holds no scene object beyond one call.
class UiPainter {
public:
    // `screenSize` in pixels; `viewProjection` maps world space to GL clip space.
    void Paint(World& world, Vec2 screenSize, const Mat4& viewProjection, ImDrawList& list,
               ImFont& font);

private:
    struct Corners;

    void PaintCanvas(const Canvas& canvas, World& world, ImDrawList& list, ImFont& font);
    void PaintImage(const Image& image, const Corners& corners, ImDrawList& list);
    // Triangles of the unit square drawn into `corners`, shifted by `offset` pixels.
    void Fill(const std::vector<Vec2>& triangles, const Corners& corners, ImU32 colour,
              ImDrawList& list, Vec2 offset = Vec2(0.0f)) const;
    // The button whose face this image is, or null.
    static const Button* FaceOf(const Image& image);
    ButtonLook LookOf(const Button& button) const;
    void PaintText(const TextLabel& label, const Corners& corners, ImDrawList& list, ImFont& font);
    // The graphic's corners in ImGui's pixels (origin top left), or false when they lie
    // behind the camera.
    bool Place(const Graphic& graphic, bool worldSpace, Corners& corners) const;

    Vec2 _screen{0.0f};
    // The controls under the pointer and pressed, for this call.
    const SceneObject* _hovered = nullptr;
    const SceneObject* _pressed = nullptr;
    Mat4 _viewProjection{1.0f};
    // Where the font atlas keeps a white pixel: plain colour fills sample it.
    Vec2 _whiteUv{0.0f};
    // Sprite names already reported as missing from the picture set.
    std::set<std::string> _warnedSprites;
};

}  // namespace mr
