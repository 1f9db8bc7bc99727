#pragma once

#include "track/traps/Trap.h"

namespace mr {

// The kinds of breakable trap. A kind adds nothing but its type; the monster starts running
// again when it leaves a fence.
#define MR_TRAP_KIND(Kind)           \
    class Kind final : public Trap { \
        MR_COMPONENT(Kind)           \
    }

MR_TRAP_KIND(Barrel);
MR_TRAP_KIND(Cart);
MR_TRAP_KIND(Door);
MR_TRAP_KIND(Fence);

#undef MR_TRAP_KIND

}  // namespace mr
