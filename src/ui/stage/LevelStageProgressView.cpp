/*
 * Fills the stage bar once from the level record. Awake finds the Level; Start collects the marks,
 * brings the layout up to date and then sets the pointer, the numbers and the pictures.
 * LevelInStage gives the number from which both the mark and the stage's first serial number are
 * derived, and StageView turns stage numbers into assets. Later changes of the record are not
 * followed.
 */
#include "ui/stage/LevelStageProgressView.h"

#include <stdexcept>
#include <string>

#include "frame/level/Level.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"
#include "ui/stage/EnvironmentStageView.h"
#include "ui/stage/LevelStagePointer.h"
#include "ui/stage/LevelStagePointerTarget.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelStageProgressView);

void LevelStageProgressView::Fields(FieldVisitor& v) {
    v("_levelStagePointer", _levelStagePointer);
    v("_firstStageLevelNumber", _firstStageLevelNumber);
    v("_lastStageLevelNumber", _lastStageLevelNumber);
    v("_currentStageImage", _currentStageImage);
    v("_nextStageImage", _nextStageImage);
    v("_environmentStageViews", _environmentStageViews);
}

void LevelStageProgressView::Awake() {
    _level = GetWorld().FindFirstActive<Level>();
}

int LevelStageProgressView::LevelInStage() const {
    const Level* level = _level.Get();
    if (level == nullptr || level->LevelData() == nullptr) {
        throw std::logic_error(ErrorText(" needs an initialised Level in the scene"));
    }
    return level->LevelData()->LevelsPlayedInEnvironment + 1;
}

void LevelStageProgressView::Start() {
    _pointerTargets.clear();
    // The position in this list decides which level a mark stands for, so the marks' order in the
    // hierarchy must be the order of the levels.
    for (LevelStagePointerTarget* target :
         GetObject().GetComponentsInChildren<LevelStagePointerTarget>()) {
        _pointerTargets.emplace_back(target);
    }
    // The marks sit where the layout puts them for the present screen, which the UI would
    // otherwise only work out when it next samples input, after this step.
    if (UISystem* ui = GetWorld().Find<UISystem>()) {
        ui->RebuildLayout();
    }

    // This must come before the record is dereferenced: it throws when the Level or its data is
    // missing, so the next line needs no check.
    const int levelInStage = LevelInStage();
    const LevelData& record = *_level->LevelData();
    if (LevelStagePointer* pointer = _levelStagePointer.Get()) {
        // Levels count from 1 and marks from 0: with 2 levels played, levelInStage is 3 and the
        // pointer goes to mark 2. With five marks, 5 levels played would give index 5, which is
        // refused.
        const size_t mark = static_cast<size_t>(levelInStage - 1);
        if (levelInStage < 1 || mark >= _pointerTargets.size() || !_pointerTargets[mark]) {
            throw std::out_of_range(ErrorText(": no mark for level ") +
                                    std::to_string(levelInStage) + " of the stage (" +
                                    std::to_string(_pointerTargets.size()) + " marks)");
        }
        pointer->Point(*_pointerTargets[mark]);
    }

    // Steps back from the current level to the first of its stage. Serial number 12 with 1 level
    // played gives levelInStage 2 and 12 - 2 + 1 = 11, so the labels read 11 and 16.
    const int stageStart = record.LevelSerialNumber - levelInStage + 1;
    if (TextLabel* first = _firstStageLevelNumber.Get()) {
        first->SetText(std::to_string(stageStart));
    }
    if (TextLabel* last = _lastStageLevelNumber.Get()) {
        last->SetText(std::to_string(stageStart + LevelsPerStage));
    }

    if (Image* current = _currentStageImage.Get()) {
        current->SetSprite(StageView(record.EnvironmentStageNumber).Icon);
    }
    if (Image* next = _nextStageImage.Get()) {
        next->SetSprite(StageView(record.NextEnvironmentStageNumber).Icon);
    }
}

// Stage numbers index the list from 0. The test for a negative number comes before the cast to
// size_t, which would turn it into a huge index. An empty entry is refused like a missing one.
const EnvironmentStageView& LevelStageProgressView::StageView(int stage) const {
    if (stage < 0 || static_cast<size_t>(stage) >= _environmentStageViews.size() ||
        _environmentStageViews[static_cast<size_t>(stage)] == nullptr) {
        throw std::out_of_range(ErrorText(": no EnvironmentStageView for stage ") +
                                std::to_string(stage) + " (" +
                                std::to_string(_environmentStageViews.size()) + " in the list)");
    }
    return *_environmentStageViews[static_cast<size_t>(stage)];
}

}  // namespace mr
