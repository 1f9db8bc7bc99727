#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/serialization/NamedEnumCodec.h"
#include "platform/ui/Graphic.h"

namespace mr {

// Where text sits in its rectangle.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

template <>
struct EnumNames<TextAlignment> {
    using P = std::pair<TextAlignment, std::string_view>;
    static constexpr std::array Table{
        P{TextAlignment::TopLeft, "TopLeft"},        P{TextAlignment::Top, "Top"},
        P{TextAlignment::TopRight, "TopRight"},      P{TextAlignment::Left, "Left"},
        P{TextAlignment::Center, "Center"},          P{TextAlignment::Right, "Right"},
        P{TextAlignment::BottomLeft, "BottomLeft"},  P{TextAlignment::Bottom, "Bottom"},
        P{TextAlignment::BottomRight, "BottomRight"}};
};
MR_NAMED_ENUM_CODEC(TextAlignment);

// A line or block of text in the graphic's colour. Labels let the pointer through unless made
// raycast targets, so text laid over a control never swallows its clicks.
class TextLabel final : public Graphic {
    MR_COMPONENT(TextLabel)

public:
    TextLabel() : Graphic(false) {}
    void Fields(FieldVisitor& v) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // In canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::Center;
};

}  // namespace mr
