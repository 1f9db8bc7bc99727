/*
 * Registers the lose screen, which behaves just as UIScreenState does.
 */
#include "ui/screens/LooseMenuScreenState.h"

#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(LooseMenuScreenState);

}  // namespace mr
