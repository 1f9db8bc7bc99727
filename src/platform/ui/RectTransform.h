#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/Rect.h"

namespace mr {

// The layout of a UI element inside its parent's rectangle. Anchors (0..1 of the parent's
// rectangle) give a reference point or stretch area; the element's pivot sits at the anchor
// reference plus `AnchoredPosition`, and its size is the anchor area plus `SizeDelta`.
//
// The layout places the object's Transform: its local x and y become the pivot's position in
// the parent (local units from the parent's pivot), so scale, position tweens and the
// hierarchy apply to UI as to anything else. An element whose parent has no layout is a
// layout root (a world-space canvas above a character): its Transform stays as placed, and
// its size is its `SizeDelta`. A Transform moved by code moves the anchored
// position with it at the next rebuild. Every setter rebuilds this element and the elements
// below it at once, so what code reads right after a change is already laid out.
class RectTransform final : public Component {
    MR_COMPONENT(RectTransform)

public:
    void Fields(FieldVisitor& v) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    // The size in local units: the anchor area of the parent's rectangle plus `SizeDelta`.
    Vec2 Size() const;
    // The rectangle in local units, relative to the pivot.
    Rect LocalRect() const;
    // The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // The bounds of the corners in x and y. On a screen-space canvas world space is the
    // screen, so this is the element's rectangle in screen pixels.
    Rect ScreenRect() const;

    // Lays out this element and everything below it from the current values.
    void Rebuild();

protected:
    void Awake() override { Rebuild(); }

private:
    friend class Canvas;

    // The parent's rectangle in the parent's local units; empty for a layout root.
    Rect ParentRect() const;
    void PlaceInParent();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{100.0f};

    // The local position the layout wrote last, to notice moves made by other code.
    Vec2 _placed{0.0f};
    bool _hasPlaced = false;
};

}  // namespace mr
