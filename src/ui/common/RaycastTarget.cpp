/*
 * Only registers the component type; its behaviour sits in the header.
 */
#include "ui/common/RaycastTarget.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(RaycastTarget);

}  // namespace mr
