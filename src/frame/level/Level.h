#pragma once

#include <memory>

#include "frame/level/ILevelLoader.h"
#include "frame/save/ISaveLoadService.h"
#include "frame/save/LevelData.h"
#include "platform/core/Component.h"
#include "platform/events/Event.h"

namespace mr {

// The level of a level scene: holds the saved level record, advances it when the level is
// won, starts the next level's scene and raises the level events. Initialised by the level
// bootstrapper, whose services it refers to weakly (the bootstrapper owns them; both live as
// long as the scene). The level record is shared with the scene's saved game.
//
// Levels 1 to 20 are played in order; after the twentieth win the level is drawn from the
// first four levels of the current environment stage, and the stage changes every fifth win.
class Level : public Component {
    MR_COMPONENT(Level)

public:
    static constexpr int LevelsInEnvironmentStage = 5;
    static constexpr int EnvironmentStageCount = 4;
    static constexpr int MaxLevelsNumber = 20;
    static constexpr int TargetFrameRate = 60;

    // Before the level's first frame, when the scene has been set up (not when the run starts).
    Event<> LevelStarted;
    Event<> LevelWon;
    Event<> LevelLost;
    Event<> LevelRestart;

    void Initialize(std::shared_ptr<ILevelLoader> levelLoader,
                    std::shared_ptr<mr::LevelData> levelData,
                    std::shared_ptr<ISaveLoadService> saveLoadService);

    // Advances the level record to the next level and saves the game.
    void SaveNextLevel();
    // Both load the scene of the saved level: the next one after SaveNextLevel, else this one.
    void StartNextLevel();
    void RestartLevel();

    void TryLevelWon() { LevelWon.Raise(); }
    void TryLevelLost() { LevelLost.Raise(); }
    void TryRestartLevel() { LevelRestart.Raise(); }

    // Seconds of app time when the level scene was created.
    float StartTime() const { return _startTime; }
    // Null until initialised.
    std::shared_ptr<const mr::LevelData> LevelData() const { return _levelData; }

    // A uniformly drawn integer in [min, max) other than `excluded`. Throws
    // std::invalid_argument when the range holds fewer than two values.
    int GetRandomInRangeExcluding(int min, int max, int excluded);

protected:
    void Awake() override;
    void Start() override;

private:
    // A stage in [0, EnvironmentStageCount) other than `current`.
    int GetRandomNextEnvironment(int current);
    mr::LevelData& Record() const;

    float _startTime = 0.0f;
    std::weak_ptr<ILevelLoader> _levelLoader;
    std::weak_ptr<ISaveLoadService> _saveLoadService;
    std::shared_ptr<mr::LevelData> _levelData;
};

}  // namespace mr
