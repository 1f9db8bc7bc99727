/*
 * Copies the mark's position once per call, so a mark that moves later needs another Point.
 */
#include "ui/stage/LevelStagePointer.h"

#include "platform/core/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/stage/LevelStagePointerTarget.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelStagePointer);

void LevelStagePointer::Point(const LevelStagePointerTarget& pointerTarget) {
    GetTransform().SetPosition(pointerTarget.GetTransform().Position());
}

}  // namespace mr
