#pragma once

#include "platform/core/Component.h"

namespace mr {

class Evolution;

// Grows and shrinks its own object uniformly within an evolution's size range. The clamps test
// the x component; all three always change together.
class MonsterScale : public Component {
    MR_COMPONENT(MonsterScale)

public:
    // Adds `step` to each component, clamped to `evolution.MaxScale`; returns the new x.
    float Increase(float step, const Evolution& evolution);
    // Subtracts `step` from each component, clamped to `evolution.MinScale`; returns the new x.
    float Decrease(float step, const Evolution& evolution);
};

}  // namespace mr
