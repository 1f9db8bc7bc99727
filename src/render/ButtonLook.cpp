/*
 * Chooses a look by priority, disabled before pressed before hovered, and applies its grey and
 * brightness to a colour.
 */
#include "render/ButtonLook.h"

#include <algorithm>

namespace mr {

ButtonLook ButtonLook::Of(bool interactable, bool hovered, bool pressed) {
    ButtonLook look;
    if (!interactable) {
        look.Grey = 0.7f;
        look.Brightness = 0.8f;
        return look;
    }
    look.Shadow = !pressed;
    if (pressed) {
        look.Brightness = 0.78f;
        look.Scale = 0.95f;
    } else if (hovered) {
        look.Brightness = 1.15f;
        look.Scale = 1.03f;
    }
    return look;
}

Color ButtonLook::Apply(const Color& colour) const {
    const float luma = 0.3f * colour.R + 0.59f * colour.G + 0.11f * colour.B;
    auto channel = [&](float c) {
        // Pure red with Grey 0.7 and Brightness 0.8 has luma 0.3, so its red goes from 1 to 0.51
        // and then 0.408.
        const float greyed = c + (luma - c) * Grey;
        return std::clamp(greyed * Brightness, 0.0f, 1.0f);
    };
    return Color{channel(colour.R), channel(colour.G), channel(colour.B), colour.A};
}

}  // namespace mr
