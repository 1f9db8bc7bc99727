/*
 * Registers a marker component type without state of its own.
 */
#include "movement/segments/PathConnector.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(PathConnector);

}  // namespace mr
