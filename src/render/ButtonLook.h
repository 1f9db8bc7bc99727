#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// How a button's face is drawn for the pointer: lighter under a hovering mouse, darker and a
// little smaller while pressed, greyed when it cannot be used, and lifted on a soft shadow
// while it can, so a control reads as something to press.
struct ButtonLook {
    float Brightness = 1.0f;
    float Scale = 1.0f;
    // 0: its own colour; 1: fully grey.
    float Grey = 0.0f;
    bool Shadow = false;

    static ButtonLook Of(bool interactable, bool hovered, bool pressed);
    // The face colour in this look (alpha kept).
    Color Apply(const Color& colour) const;
};

}  // namespace mr
