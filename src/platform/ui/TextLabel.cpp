/*
 * Lists a label's text, font size and alignment for field visitors, after the fields of the base
 * graphic.
 */
#include "platform/ui/TextLabel.h"

#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(TextLabel);

void TextLabel::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("_text", _text);
    v("_fontSize", _fontSize);
    v("_alignment", _alignment);
}

}  // namespace mr
