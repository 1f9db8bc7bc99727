#pragma once

#include "platform/core/Component.h"

namespace mr {

// Makes the camera on its object render a depth texture as well, for the outline effects.
class EnableDepth : public Component {
    MR_COMPONENT(EnableDepth)

protected:
    // Throws std::logic_error naming the object without a Camera.
    void Awake() override;
};

}  // namespace mr
