/*
 * Registers a component type that adds no fields or behaviour.
 */
#include "movement/pathobjects/PathObjectRedactor.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(PathObjectRedactor);

}  // namespace mr
