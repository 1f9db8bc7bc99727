#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks a surface that counts as ground for the runner's surface slider.
class Ground : public Component {
    MR_COMPONENT(Ground)
};

}  // namespace mr
