#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/serialization/NamedEnumCodec.h"
#include "platform/ui/Graphic.h"

namespace mr {

// How much of an image is drawn: all of it, or the part `FillAmount` gives, growing from the
// left, from the bottom or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };

template <>
struct EnumNames<ImageFill> {
    static constexpr std::array Table{
        std::pair{ImageFill::None, std::string_view("None")},
        std::pair{ImageFill::Horizontal, std::string_view("Horizontal")},
        std::pair{ImageFill::Vertical, std::string_view("Vertical")},
        std::pair{ImageFill::Radial, std::string_view("Radial")}};
};
MR_NAMED_ENUM_CODEC(ImageFill);

// A picture (by name, from the window's picture set; empty: a plain rectangle) tinted by the
// graphic's colour.
class Image final : public Graphic {
    MR_COMPONENT(Image)

public:
    void Fields(FieldVisitor& v) override;

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    ImageFill FillMethod() const { return _fillMethod; }
    void SetFillMethod(ImageFill method) { _fillMethod = method; }
    // 0..1; only drawn when there is a fill method.
    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    std::string _sprite;
    ImageFill _fillMethod = ImageFill::None;
    float _fillAmount = 1.0f;
};

}  // namespace mr
