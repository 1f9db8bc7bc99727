#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks one piece of a breakable trap. The piece carries a body that stays kinematic until
// the trap bursts and throws it.
class Ellement final : public Component {
    MR_COMPONENT(Ellement)
};

}  // namespace mr
