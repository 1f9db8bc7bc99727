#pragma once

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

class RectTransform;

// The base of everything the UI draws (images, text labels) and of invisible hit areas.
// Needs a RectTransform on its object. A graphic that is a raycast target catches the pointer
// over its rectangle, so that controls on it or its ancestors get the pointer's notices.
class Graphic : public Component {
public:
    void Fields(FieldVisitor& v) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // False for hit areas that draw nothing.
    virtual bool HasVisual() const { return true; }

    // Null only when the object lacks one (refused loudly when created).
    RectTransform* Layout() const;
    // The colour's alpha times the alpha of the canvas groups above.
    float EffectiveAlpha() const;

protected:
    explicit Graphic(bool raycastTarget = true) : _raycastTarget(raycastTarget) {}
    // Throws std::logic_error when the object has no RectTransform.
    void Awake() override;

private:
    Color _color;
    bool _raycastTarget;
};

}  // namespace mr
