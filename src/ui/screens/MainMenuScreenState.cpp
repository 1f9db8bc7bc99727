/*
 * Registers the main menu screen; UIScreenState supplies all its behaviour.
 */
#include "ui/screens/MainMenuScreenState.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(MainMenuScreenState);

}  // namespace mr
