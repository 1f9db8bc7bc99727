/*
 * Exposes the colour and raycast flag to field visitors, and makes Awake refuse an object without
 * the RectTransform that Layout() looks up.
 */
#include "platform/ui/Graphic.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace mr {

void Graphic::Fields(FieldVisitor& v) {
    v("_color", _color);
    v("_raycastTarget", _raycastTarget);
}

RectTransform* Graphic::Layout() const {
    return GetComponent<RectTransform>();
}

float Graphic::EffectiveAlpha() const {
    // A colour alpha of 0.5 under a group effect of 0.5 gives 0.25.
    return _color.A * CanvasGroup::On(GetObject()).Alpha;
}

void Graphic::Awake() {
    if (Layout() == nullptr) {
        throw std::logic_error(std::string(TypeName()) + " on \"" + GetObject().Path() +
                               "\" needs a RectTransform");
    }
}

}  // namespace mr
