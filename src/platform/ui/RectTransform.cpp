/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a Transform
 * position. Each setter stores its value and calls Rebuild, which places this element before its
 * children, because a child's place is computed from its parent's rectangle. Sizes are not stored:
 * Size() asks the parent's LocalRect(), and so on up to a layout root, so they are current even
 * before a rebuild.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Canvas.h"

namespace mr {

MR_REGISTER_COMPONENT(RectTransform);

void RectTransform::Fields(FieldVisitor& v) {
    v("_anchorMin", _anchorMin);
    v("_anchorMax", _anchorMax);
    v("_pivot", _pivot);
    v("_anchoredPosition", _anchoredPosition);
    v("_sizeDelta", _sizeDelta);
}

void RectTransform::SetAnchorMin(Vec2 value) {
    _anchorMin = value;
    Rebuild();
}
void RectTransform::SetAnchorMax(Vec2 value) {
    _anchorMax = value;
    Rebuild();
}
void RectTransform::SetPivot(Vec2 value) {
    _pivot = value;
    Rebuild();
}
void RectTransform::SetAnchoredPosition(Vec2 value) {
    _anchoredPosition = value;
    _hasPlaced = false;  // the new value wins over any move of the Transform
    Rebuild();
}
void RectTransform::SetSizeDelta(Vec2 value) {
    _sizeDelta = value;
    Rebuild();
}

Rect RectTransform::ParentRect() const {
    SceneObject* parent = GetObject().Parent();
    const auto* layout = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return layout ? layout->LocalRect() : Rect{};
}

Vec2 RectTransform::Size() const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; equal
    // anchors leave the size delta alone.
    return (_anchorMax - _anchorMin) * ParentRect().Size() + _sizeDelta;
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-_pivot * size, (Vec2(1.0f) - _pivot) * size};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect local = LocalRect();
    // One walk up the hierarchy for all four corners.
    Mat4 toWorld = GetTransform().LocalToWorld();
    auto corner = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0.0f, 1.0f)); };
    return {corner(local.Min.x, local.Min.y), corner(local.Min.x, local.Max.y),
            corner(local.Max.x, local.Max.y), corner(local.Max.x, local.Min.y)};
}

Rect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    Rect r{Vec2(corners[0]), Vec2(corners[0])};
    // Rotation or a negative scale can make any corner the lowest or highest, so all four are
    // compared.
    for (const Vec3& c : corners) {
        r.Min = glm::min(r.Min, Vec2(c));
        r.Max = glm::max(r.Max, Vec2(c));
    }
    return r;
}

void RectTransform::PlaceInParent() {
    Transform& t = GetTransform();
    Vec3 local = t.LocalPosition();
    // Without this the write below would undo a move made by other code. The first placement has
    // no earlier position to compare with.
    if (_hasPlaced && Vec2(local) != _placed) {
        _anchoredPosition += Vec2(local) - _placed;
    }
    Rect parent = ParentRect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // middle of the parent.
    Vec2 anchorPoint = parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    _placed = anchorPoint + _anchoredPosition;
    _hasPlaced = true;
    t.SetLocalPosition({_placed.x, _placed.y, local.z});
}

void RectTransform::Rebuild() {
    SceneObject* parent = GetObject().Parent();
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->FitsScreen()) {
        canvas->FitToScreen(*this);
    } else if (parent != nullptr && parent->GetComponent<RectTransform>() != nullptr) {
        PlaceInParent();
    }
    for (Transform* child : GetTransform().Children()) {
        if (auto* layout = child->GetObject().GetComponent<RectTransform>()) {
            layout->Rebuild();
        }
    }
}

}  // namespace mr
