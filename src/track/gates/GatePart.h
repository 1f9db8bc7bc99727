#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks a breakable piece of a trap gate; the gate blows these apart on collapse.
class GatePart : public Component {
    MR_COMPONENT(GatePart)
};

}  // namespace mr
