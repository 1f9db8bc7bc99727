/*
 * Scales a UI root to the screen and keeps it registered with the UISystem while it is enabled.
 * FitToScreen uses ScaleFactor twice, dividing the rectangle by it and scaling the transform with
 * it, so the canvas covers the screen while its children work in reference units. Awake and
 * RebuildLayout start the layout through the RectTransform on the same object.
 */
#include "platform/ui/Canvas.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/World.h"
#include "platform/rendering/Screen.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace mr {

MR_REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldVisitor& v) {
    v("_worldSpace", _worldSpace);
    v("_sortingOrder", _sortingOrder);
    v("_referenceResolution", _referenceResolution);
    v("_matchWidthOrHeight", _matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    // Written as negated comparisons so that NaN also ends up here; the divisions and logarithms
    // below need a reference above zero.
    if (_worldSpace || !(_referenceResolution.x > 0.0f) || !(_referenceResolution.y > 0.0f)) {
        return 1.0f;
    }
    Vec2 screen = GetWorld().Require<Screen>().Size();
    // On a logarithmic scale opposite ratios cancel out. Twice the reference width and half its
    // height give 1 and -1, so a match of 0.5 yields a scale of 1, where a plain average of 2 and
    // 0.5 would give 1.25.
    float byWidth = std::log2(screen.x / _referenceResolution.x);
    float byHeight = std::log2(screen.y / _referenceResolution.y);
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = GetObject().Parent();
    // The search starts at the parent so that this canvas cannot find itself.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::Awake() {
    auto* layout = GetComponent<RectTransform>();
    if (layout == nullptr) {
        throw std::logic_error(ErrorText(" needs a RectTransform"));
    }
    layout->Rebuild();
}

void Canvas::OnEnable() {
    GetWorld().Require<UISystem>().Register(*this);
}

void Canvas::OnDisable() {
    GetWorld().Require<UISystem>().Unregister(*this);
}

void Canvas::RebuildLayout() {
    if (auto* layout = GetComponent<RectTransform>()) {
        layout->Rebuild();
    }
}

void Canvas::FitToScreen(RectTransform& layout) {
    Vec2 screen = GetWorld().Require<Screen>().Size();
    float scale = ScaleFactor();
    // With anchors and pivot all at the middle, the zero offset below centres the rectangle.
    layout._anchorMin = layout._anchorMax = layout._pivot = Vec2(0.5f);
    layout._anchoredPosition = Vec2(0.0f);
    // A screen 1920 wide at scale 2 gives a rectangle 960 wide, which the local scale set below
    // brings back to 1920 pixels.
    layout._sizeDelta = screen / scale;
    layout._hasPlaced = false;
    Transform& t = GetTransform();
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t.SetRotation(QuatIdentity);
    t.SetLocalScale(Vec3(scale, scale, 1.0f));
}

}  // namespace mr
