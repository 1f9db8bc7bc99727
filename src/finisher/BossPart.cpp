/*
 * Registers the BossPart component type, which has no behaviour of its own.
 */
#include "finisher/BossPart.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(BossPart);

}  // namespace mr
