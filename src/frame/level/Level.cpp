/*
 * Moves the player through the level progression and starts the resulting scene. A win is handled
 * in two steps: SaveNextLevel changes the shared record in place and saves it, then StartNextLevel
 * has the loader read the level number back. Initialize must come before both, as each throws
 * without its services.
 */
#include "frame/level/Level.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(Level);

namespace {

// Locks a weakly held service for one call. An owner that has gone gives the same error as a Level
// never initialised.
template <class T>
std::shared_ptr<T> Need(const std::weak_ptr<T>& service, const char* what) {
    std::shared_ptr<T> locked = service.lock();
    if (!locked) {
        throw std::logic_error(fmt::format("Level has no {}: it was not initialised", what));
    }
    return locked;
}

}  // namespace

void Level::Awake() {
    _startTime = GetWorld().GetTime().Now();
    GetWorld().GetTime().SetTargetFrameRate(TargetFrameRate);
}

void Level::Start() {
    LevelStarted.Raise();
}

void Level::Initialize(std::shared_ptr<ILevelLoader> levelLoader,
                       std::shared_ptr<mr::LevelData> levelData,
                       std::shared_ptr<ISaveLoadService> saveLoadService) {
    // All three are checked before any is stored, so a rejected call leaves the earlier services
    // in place.
    if (!levelLoader || !levelData || !saveLoadService) {
        throw std::invalid_argument(
            "Level.Initialize needs a level loader, a level record and a save/load service");
    }
    _levelLoader = levelLoader;
    _levelData = std::move(levelData);
    _saveLoadService = saveLoadService;
}

mr::LevelData& Level::Record() const {
    if (!_levelData) {
        throw std::logic_error("Level has no level record: it was not initialised");
    }
    return *_levelData;
}

void Level::SaveNextLevel() {
    mr::LevelData& r = Record();
    // Taken before the record changes, so a missing service throws with the progression untouched.
    std::shared_ptr<ISaveLoadService> saveLoad = Need(_saveLoadService, "save/load service");
    r.LevelSerialNumber += 1;
    r.LevelsPlayedInEnvironment += 1;
    if (r.LevelsPlayedInEnvironment >= LevelsInEnvironmentStage) {
        r.LevelsPlayedInEnvironment = 0;
        r.EnvironmentStageNumber = r.NextEnvironmentStageNumber;
        // Stage 3 is the last, so adding one there would leave the range and a random other stage
        // is drawn. From a new game the fifth win makes stage 1 current and 2 next; the fifteenth
        // makes 3 current and draws the next from 0 to 2.
        if (r.LevelSerialNumber >= MaxLevelsNumber ||
            r.NextEnvironmentStageNumber == EnvironmentStageCount - 1) {
            r.NextEnvironmentStageNumber = GetRandomNextEnvironment(r.NextEnvironmentStageNumber);
        } else {
            r.NextEnvironmentStageNumber += 1;
        }
    }
    // The serial number is already raised here: the nineteenth win makes it 20 and moves to level
    // 20, the twentieth makes it 21 and draws. Stage 2 gives first = 11 and a draw from 11 to 14,
    // without the level just played.
    if (r.LevelSerialNumber <= MaxLevelsNumber) {
        r.LevelNumber += 1;
    } else {
        // Half-open: one of the stage's first four levels, never its fifth.
        int first = LevelsInEnvironmentStage * r.EnvironmentStageNumber + 1;
        r.LevelNumber =
            GetRandomInRangeExcluding(first, first + LevelsInEnvironmentStage - 1, r.LevelNumber);
    }
    saveLoad->Save();
}

void Level::StartNextLevel() {
    Need(_levelLoader, "level loader")->LoadSavedLevel();
}

void Level::RestartLevel() {
    Need(_levelLoader, "level loader")->LoadSavedLevel();
}

int Level::GetRandomNextEnvironment(int current) {
    int next = current;
    while (next == current) {
        next = GetWorld().GetRandom().Range(0, EnvironmentStageCount);
    }
    return next;
}

int Level::GetRandomInRangeExcluding(int min, int max, int excluded) {
    // With a single value equal to the excluded one, the loop below would never end.
    if (!(min < max - 1)) {
        throw std::invalid_argument(fmt::format(
            "GetRandomInRangeExcluding needs at least two values to draw from, got [{}, {})", min,
            max));
    }
    int drawn = excluded;
    while (drawn == excluded) {
        drawn = GetWorld().GetRandom().Range(min, max);
    }
    return drawn;
}

}  // namespace mr
