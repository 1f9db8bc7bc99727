/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "track/walls/Ground.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(Ground);

}  // namespace mr
