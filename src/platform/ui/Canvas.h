#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

class RectTransform;

// The root of a UI tree; needs a RectTransform on its object. A root screen-space canvas
// covers the screen: it sits at the screen's centre, scaled so that its children's units are
// reference pixels (screen pixels when no reference resolution is set), and its rectangle is
// the screen. A world-space canvas is placed by its Transform and sized by its RectTransform,
// like any object (health bars above characters). A canvas inside another canvas lays out as
// a plain element of it.
class Canvas final : public Component {
    MR_COMPONENT(Canvas)

public:
    void Fields(FieldVisitor& v) override;

    bool WorldSpace() const { return _worldSpace; }
    // Root canvases draw by this order, lower first; equal orders go by hierarchy order.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Zero: no scaling. Otherwise the canvas scales with the screen, by width (match 0), by
    // height (match 1) or in between (on a logarithmic scale).
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // No other canvas above it.
    bool IsRootCanvas() const;
    // A root screen-space canvas: its layout follows the screen.
    bool FitsScreen() const { return !_worldSpace && IsRootCanvas(); }
    // Lays out the whole tree from the current screen size.
    void RebuildLayout();

protected:
    // Throws std::logic_error when the object has no RectTransform.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;

    void FitToScreen(RectTransform& layout);

    bool _worldSpace = false;
    int _sortingOrder = 0;
    Vec2 _referenceResolution{0.0f};
    float _matchWidthOrHeight = 0.0f;
};

}  // namespace mr
