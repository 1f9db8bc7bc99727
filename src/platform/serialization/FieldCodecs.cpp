/*
 * Holds the field codec parts that need no template: the path step and range error texts, and the
 * loading of colours and templates. Bad input ends in a FieldError, and the target is assigned
 * only once the whole value has been read.
 */
#include "platform/serialization/FieldCodecs.h"

#include <cstdlib>

namespace mr {

std::string detail::IndexStep(size_t i) {
    std::string step = "[";
    step += std::to_string(i);
    step += ']';
    return step;
}

void detail::ThrowOutOfRange(float value, FieldRange range) {
    std::string text = FloatToJson(value).dump();
    text += " is out of range ";
    text += FloatToJson(range.Min).dump();
    text += " to ";
    text += FloatToJson(range.Max).dump();
    throw FieldError(text);
}

void FieldCodec<Color>::Load(const Json& j, Color& c, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        }
        // Reads two hex digits as 0..255 and scales to 0..1: in "#FF8000" channel(1) is 1,
        // channel(3) is 128/255, about 0.502, and channel(5) is 0.
        auto channel = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        c = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        float rgb[3];
        detail::ReadFloats<3>(j, rgb, "a colour");
        c = {rgb[0], rgb[1], rgb[2], 1.0f};
        return;
    }
    // Everything else lands here, so a wrong type or length is reported as a missing four-number
    // colour.
    float rgba[4];
    detail::ReadFloats<4>(j, rgba, "a colour [r, g, b, a]");
    c = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void FieldCodec<std::shared_ptr<const Template>>::Load(const Json& j,
                                                       std::shared_ptr<const Template>& v,
                                                       LoadContext&) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) {
        throw FieldError(std::string("expected a template name, got ") + j.type_name());
    }
    // Any load failure becomes a FieldError, the type the vector codec catches to add the
    // element's path.
    try {
        v = Template::Load(j.get<std::string>());
    } catch (const std::exception& e) {
        throw FieldError(e.what());
    }
}

}  // namespace mr
