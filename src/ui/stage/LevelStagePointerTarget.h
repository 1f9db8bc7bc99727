#pragma once

#include "platform/core/Component.h"

namespace mr {

// Marks one of the level marks of the stage progress bar: the pointer can be put on it.
class LevelStagePointerTarget final : public Component {
    MR_COMPONENT(LevelStagePointerTarget)
};

}  // namespace mr
