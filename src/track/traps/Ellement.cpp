/*
 * Registers the marker type; it adds no behaviour of its own.
 */
#include "track/traps/Ellement.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(Ellement);

}  // namespace mr
