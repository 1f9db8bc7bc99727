#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandlers.h"

namespace mr {

class World;
class Input;
class Graphic;

// Lays out the world's canvases when the screen changes and routes the primary pointer to
// the UI, right after input is sampled and before Update. Created by the first canvas.
//
// Draw order is hierarchy order (later siblings on top), root canvases by sorting order
// first. The pointer hits the topmost raycast-target graphic under it on a screen-space
// canvas, skipping graphics below a canvas group that blocks no raycasts. A press tells the
// pointer-down handlers found from that graphic up; a release tells the pointer-up handlers
// of the press, and a click handler found again from the graphic under the release gets a
// click only if it is the one found at the press. While the world is held (a full-screen ad
// over the game) the pointer reaches no control.
class UISystem final : public WorldSystem {
public:
    explicit UISystem(World& world);

    // Active and enabled root canvases, in draw order.
    std::vector<Canvas*> Canvases() const;
    // The active and enabled graphics under a root canvas, in draw order.
    std::vector<Graphic*> GraphicsOf(const Canvas& canvas) const;
    // The topmost graphic that catches the pointer at a screen point, or null.
    Graphic* Raycast(Vec2 screenPoint) const;
    // Lays out every canvas from the current screen size now.
    void RebuildLayout();
    // The object a click at a screen point would reach (the first with a click handler from
    // the graphic under it up), or null: the control the pointer hovers.
    SceneObject* ClickTargetAt(Vec2 screenPoint) const;
    // The control the pointer went down on and that a release over it would click; null while
    // the pointer is up.
    SceneObject* PressedClickTarget() const { return _clickTarget.Get(); }
    // The screen centre of the first button on an active object whose name, or the type name
    // of one of whose components, is `name` (hierarchy order), preferring one the pointer can
    // use now (interactable, visible, catching input) over a hidden or locked one, which a
    // tap then leaves alone. None when no active object has such a button.
    std::optional<Vec2> ButtonCentre(std::string_view name);

    // Canvases take part while enabled (Canvas does this itself).
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    void SampleInput() override;

private:
    // Canvases(), or only the screen-space ones among them (same order).
    std::vector<Canvas*> RootCanvases(bool screenSpaceOnly) const;
    void Press(Vec2 position);
    void Release(Vec2 position);

    World& _world;
    Input& _input;
    std::vector<ObjectRef<Canvas>> _canvases;
    Vec2 _laidOutFor{0.0f};
    ObjectRef<SceneObject> _clickTarget;
    ObjectRef<SceneObject> _upTarget;
    Vec2 _pressPosition{0.0f};
};

}  // namespace mr
