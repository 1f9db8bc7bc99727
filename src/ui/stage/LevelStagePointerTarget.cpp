/*
 * Registers a component without behaviour, whose presence alone marks an object.
 */
#include "ui/stage/LevelStagePointerTarget.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelStagePointerTarget);

}  // namespace mr
