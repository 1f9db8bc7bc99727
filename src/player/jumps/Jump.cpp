/*
 * Registers the ramp marker component, which has no behaviour of its own.
 */
#include "player/jumps/Jump.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(Jump);

}  // namespace mr
