/*
 * Registers the relay with the type registry; its forwarding is inline in the class.
 */
#include "track/relays/EventCollider.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(EventCollider);

}  // namespace mr
