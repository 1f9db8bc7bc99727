#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks a collision shape of a boss's body: the finisher's walls react only to volumes whose
// object carries one.
class BossPart : public Component {
    MR_COMPONENT(BossPart)
};

}  // namespace mr
