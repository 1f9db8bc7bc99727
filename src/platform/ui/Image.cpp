/*
 * Lists the image's own fields after the base graphic's and limits the fill amount: 1.5 is stored
 * as 1, -0.2 as 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(Image);

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("_sprite", _sprite);
    v("_fillMethod", _fillMethod);
    v("_fillAmount", _fillAmount);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace mr
