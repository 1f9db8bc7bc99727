/*
 * Registers a component without data or behaviour, looked up by type.
 */
#include "track/gates/GatePart.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(GatePart);

}  // namespace mr
