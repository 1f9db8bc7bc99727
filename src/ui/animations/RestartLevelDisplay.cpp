/*
 * Finds the active level on its first frame, reports the loss to it and keeps it for the restart
 * operation.
 */
#include "ui/animations/RestartLevelDisplay.h"

#include <stdexcept>

#include "frame/level/Level.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(RestartLevelDisplay);

void RestartLevelDisplay::Operations(OperationTable& table) {
    // The operation is looked up by this exact spelling, so renaming it means changing whatever
    // calls it too.
    table.Add("RestarLevel", [this] { RestarLevel(); });
}

void RestartLevelDisplay::Start() {
    _level = GetWorld().FindFirstActive<Level>();
    if (_level.Get() == nullptr) {
        throw std::logic_error(ErrorText(": the scene has no active Level"));
    }
    _level->TryLevelLost();
}

void RestartLevelDisplay::RestarLevel() {
    Level* level = _level.Get();
    if (level == nullptr) {
        throw std::logic_error(ErrorText(" has no level yet"));
    }
    level->RestartLevel();
}

}  // namespace mr
