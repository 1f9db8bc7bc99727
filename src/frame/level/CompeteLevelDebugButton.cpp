/*
 * Exposes one named operation that looks up the active Level on each call and has it request the
 * scene load.
 */
#include "frame/level/CompeteLevelDebugButton.h"

#include <stdexcept>

#include "frame/level/Level.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(CompeteLevelDebugButton);

void CompeteLevelDebugButton::CompleteLevel() {
    Level* level = GetWorld().FindFirstActive<Level>();
    if (level == nullptr) {
        throw std::logic_error("CompeteLevelDebugButton: the scene has no active Level");
    }
    level->StartNextLevel();
}

void CompeteLevelDebugButton::Operations(OperationTable& table) {
    // The entry captures this, so it must not run after the component is destroyed.
    table.Add("CompleteLevel", [this] { CompleteLevel(); });
}

}  // namespace mr
