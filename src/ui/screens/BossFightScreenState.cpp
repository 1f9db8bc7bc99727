/*
 * Registers the boss-fight HUD; its showing and hiding come from UIScreenState.
 */
#include "ui/screens/BossFightScreenState.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(BossFightScreenState);

}  // namespace mr
