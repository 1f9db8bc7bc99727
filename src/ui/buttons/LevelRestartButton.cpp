/*
 * A press looks the active level up afresh and hands it the restart, keeping no reference of its
 * own between presses.
 */
#include "ui/buttons/LevelRestartButton.h"

#include <stdexcept>

#include "frame/level/Level.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelRestartButton);

void LevelRestartButton::Action() {
    Level* level = GetWorld().FindFirstActive<Level>();
    if (level == nullptr) {
        throw std::logic_error(ErrorText(": the scene has no active Level"));
    }
    level->TryRestartLevel();
}

}  // namespace mr
