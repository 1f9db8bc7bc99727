#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Image;
class Level;
class LevelStagePointer;
class LevelStagePointerTarget;
class TextLabel;
class EnvironmentStageView;

// A small bar of the five levels of the current environment stage: the pointer over the mark
// of the current level, the level serial numbers at which this stage and the next one begin,
// and the pictures of the two stages. Reads the scene's level record once, before its first
// frame. A piece left unset in the scene is not shown; a record that names a mark or a stage
// the display lacks is refused with std::out_of_range, and a scene without an initialised
// Level with std::logic_error.
class LevelStageProgressView final : public Component {
    MR_COMPONENT(LevelStageProgressView)

public:
    static constexpr int LevelsPerStage = 5;

    void Fields(FieldVisitor& v) override;

    // The current level's place in its stage, 1 to 5 (levels won in the stage plus one).
    int LevelInStage() const;
    // The marks found among the active descendants, in hierarchy order.
    const std::vector<ObjectRef<LevelStagePointerTarget>>& PointerTargets() const {
        return _pointerTargets;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    const EnvironmentStageView& StageView(int stage) const;

    ObjectRef<LevelStagePointer> _levelStagePointer;
    ObjectRef<TextLabel> _firstStageLevelNumber;
    ObjectRef<TextLabel> _lastStageLevelNumber;
    ObjectRef<Image> _currentStageImage;
    ObjectRef<Image> _nextStageImage;
    std::vector<std::shared_ptr<EnvironmentStageView>> _environmentStageViews;
    std::vector<ObjectRef<LevelStagePointerTarget>> _pointerTargets;
    ObjectRef<Level> _level;
};

}  // namespace mr
