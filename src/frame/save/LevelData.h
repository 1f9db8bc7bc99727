#pragma once

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The level progression of the saved game (advanced by Level::SaveNextLevel).
class LevelData {
public:
    // Ordinal of the current level in the player's history: 1, then one more per level won.
    int LevelSerialNumber = 1;
    // The level (and scene number) that loading the saved level starts, 1 to 20.
    int LevelNumber = 1;
    // The current environment stage, 0 to 3.
    int EnvironmentStageNumber = 0;
    // Levels won in the current environment stage, 0 to 4.
    int LevelsPlayedInEnvironment = 0;
    // The stage that follows the current one, 0 to 3.
    int NextEnvironmentStageNumber = 1;

    bool operator==(const LevelData&) const = default;
    void Fields(FieldVisitor& v);
};

}  // namespace mr
