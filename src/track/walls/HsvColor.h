#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// Hue, saturation and value, each 0..1; the walls shade their block stacks along the hue.
struct Hsv {
    float H = 0.0f, S = 0.0f, V = 0.0f;
};

Hsv ToHsv(const Color& color);
// The hue wraps around: -0.1 is 0.9, 1.2 is 0.2. The alpha is 1.
Color FromHsv(const Hsv& hsv);

}  // namespace mr
