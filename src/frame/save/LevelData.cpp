/*
 * Lists the progression members for saving and loading; renaming a key would make existing saves
 * lose that member's value.
 */
#include "frame/save/LevelData.h"

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void LevelData::Fields(FieldVisitor& v) {
    v("LevelSerialNumber", LevelSerialNumber);
    v("LevelNumber", LevelNumber);
    v("EnvironmentStageNumber", EnvironmentStageNumber);
    v("LevelsPlayedInEnvironment", LevelsPlayedInEnvironment);
    v("NextEnvironmentStageNumber", NextEnvironmentStageNumber);
}

}  // namespace mr
