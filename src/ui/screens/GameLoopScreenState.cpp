/*
 * Registers the in-run HUD, which adds no behaviour to UIScreenState.
 */
#include "ui/screens/GameLoopScreenState.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(GameLoopScreenState);

}  // namespace mr
