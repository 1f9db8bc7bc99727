#pragma once

#include "platform/ui/Graphic.h"

namespace mr {

// An invisible area that still catches the pointer: a graphic that draws nothing. Put on a UI
// object, it makes the object (and a control on it or above it) hear presses over its
// rectangle without covering anything.
class RaycastTarget final : public Graphic {
    MR_COMPONENT(RaycastTarget)

public:
    RaycastTarget() : Graphic(true) {}
    bool HasVisual() const override { return false; }
};

}  // namespace mr
