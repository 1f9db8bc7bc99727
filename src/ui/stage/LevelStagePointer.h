#pragma once

#include "platform/core/Component.h"

namespace mr {

class LevelStagePointerTarget;

// The pointer of the stage progress bar, shown over the mark of the current level.
class LevelStagePointer final : public Component {
    MR_COMPONENT(LevelStagePointer)

public:
    // Moves the pointer's object to the mark's position.
    void Point(const LevelStagePointerTarget& pointerTarget);
};

}  // namespace mr
