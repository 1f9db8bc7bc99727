/*
 * Converts colours between RGB and HSV, with hue as a fraction of a full turn, not degrees. Alpha
 * is not carried: the way back sets it to 1.
 */
#include "track/walls/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace mr {

Hsv ToHsv(const Color& c) {
    const float max = std::max({c.R, c.G, c.B});
    const float min = std::min({c.R, c.G, c.B});
    const float delta = max - min;
    Hsv out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue and keep 0; returning here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        return out;
    }
    float sector = 0.0f;
    if (max == c.R) {
        sector = (c.G - c.B) / delta;
    } else if (max == c.G) {
        sector = 2.0f + (c.B - c.R) / delta;
    } else {
        sector = 4.0f + (c.R - c.G) / delta;
    }
    out.H = sector / 6.0f;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, wrapped to
    // 0.917.
    if (out.H < 0.0f) {
        out.H += 1.0f;
    }
    return out;
}

Color FromHsv(const Hsv& hsv) {
    // Wraps any hue into one turn, so 1.25 and -0.75 both become 0.25.
    const float h = hsv.H - std::floor(hsv.H);
    const float scaled = h * 6.0f;
    // The remainder covers a tiny negative hue that rounds up to a full 1 above. For hue 0.25 with
    // S and V at 1, the sector is 1 and f is 0.5, giving (0.5, 1, 0).
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float v = hsv.V;
    const float p = v * (1.0f - hsv.S);
    const float q = v * (1.0f - hsv.S * f);
    const float t = v * (1.0f - hsv.S * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace mr
