/*
 * Registers four component types whose behaviour comes entirely from Trap.
 */
#include "track/traps/TrapKinds.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(Barrel);
MR_REGISTER_COMPONENT(Cart);
MR_REGISTER_COMPONENT(Door);
MR_REGISTER_COMPONENT(Fence);

}  // namespace mr
