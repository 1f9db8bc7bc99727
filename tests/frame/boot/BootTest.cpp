/*
 * Boots the game's scenes in a test world and follows a saved game from the key-value store,
 * through the container's progress service, into the Level. A launch through scene 0 reads or
 * creates the game, saves it and queues the level scene, which the next Frame activates; a level
 * scene loaded directly has its Level ready at once. Tests fetch services from the container after
 * loading the scene they concern, because a reload replaces them. The store outlives the worlds,
 * so a second app start finds what the first one saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "frame/boot/LevelBootstrapper.h"
#include "frame/level/CompeteLevelDebugButton.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"
#include "frame/save/SavedGameText.h"
#include "frame/services/Services.h"
#include "platform/core/World.h"
#include "platform/scene/SceneList.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {

// Notes, when created, which progress service the container holds at that moment.
class ServiceProbe : public Component {
    MR_COMPONENT(ServiceProbe)

public:
    // Shared ownership lets a test compare this service with the container's later one by
    // identity.
    std::shared_ptr<IProgressService> SeenAtAwake;

protected:
    void Awake() override { SeenAtAwake = Services::Container().Single<IProgressService>(); }
};
MR_REGISTER_COMPONENT(ServiceProbe);

namespace {

constexpr float Frame60 = 1.0f / 60.0f;

std::string NewGameText() {
    return SavedGameText::Write(*GameData::CreateNewGameData());
}

// Keeps the five counters consistent with the fixed order of five levels per stage: level 7 gives
// stage (7 - 1) / 5 = 1, one level already played in it and next stage 2.
std::string GameAtLevel(int levelNumber) {
    std::shared_ptr<GameData> game = GameData::CreateNewGameData();
    game->LevelData.LevelSerialNumber = levelNumber;
    game->LevelData.LevelNumber = levelNumber;
    game->LevelData.EnvironmentStageNumber = (levelNumber - 1) / 5;
    game->LevelData.LevelsPlayedInEnvironment = (levelNumber - 1) % 5;
    game->LevelData.NextEnvironmentStageNumber = (levelNumber - 1) / 5 + 1;
    return SavedGameText::Write(*game);
}

// The real scenes of the data folder in a world over a memory store, with a recording
// app-metrics SDK.
class BootTest : public testing::Test {
protected:
    void SetUp() override { StartWorld(); }
    void TearDown() override { _world.reset(); }

    // A new app start over the same store.
    void StartWorld() {
        // The old world is destroyed before the new one is built; assigning straight over it would
        // have both alive on the same store for a moment.
        _world.reset();
        _world = std::make_unique<World>(GameWorldOptions(&_store, 1));
        _world->SetSceneList(SceneList::LoadDefault());
        _activated.clear();
        // The connection is made before any scene loads, so the list starts with the first
        // activation. Lines have the form "index name", for example "7 Level7".
        _sceneLines = _world->SceneActivated.Connect([this](int index, const std::string& name) {
            _activated.push_back(std::to_string(index) + " " + name);
        });
    }

    Level& TheLevel() const {
        Level* level = _world->FindFirstActive<Level>();
        EXPECT_NE(nullptr, level);
        return *level;
    }
    std::shared_ptr<IProgressService> Progress() const {
        return Services::Container().Single<IProgressService>();
    }

    // Belongs to the fixture and not to a world, so its contents survive StartWorld.
    MemoryKeyValueStore _store;
    std::unique_ptr<World> _world;
    std::vector<std::string> _activated;
    Subscription _sceneLines;
};

TEST_F(BootTest, FirstLaunchSavesANewGameThenLoadsLevelOne) {
    _world->LoadSceneNow(0);
    // Saved while the boot scene is being created, before the level scene is loaded.
    EXPECT_EQ(NewGameText(), _store.GetString("GameData"));
    // Loading the boot scene only queues the level; the Frame call below carries out the load.
    EXPECT_TRUE(_world->HasPendingSceneLoad());
    const auto& records = _world->Require<AnalyticsSdks>().Recorder().Records();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("metrics", records[0].Sdk);
    EXPECT_EQ("app_open", records[0].Name);
    EXPECT_EQ((AnalyticsParameters{{"deep_link", std::string()}}), records[0].Params);

    _world->Frame(Frame60);
    EXPECT_EQ((std::vector<std::string>{"0 Boot", "1 Level1"}), _activated);
    EXPECT_EQ(60, _world->GetTime().TargetFrameRate());
    // The level was initialised with the record the container's progress service holds.
    ASSERT_TRUE(Progress());
    // Compares addresses, not values: the level must change the very record that the progress
    // service saves, or its advances would be lost.
    EXPECT_EQ(&Progress()->GameData()->LevelData, TheLevel().LevelData().get());
    EXPECT_EQ(NewGameText(), _store.GetString("GameData"));
}

TEST_F(BootTest, StoredGameIsWrittenBackUnchangedAndItsLevelLoaded) {
    // Level 7 differs from a new game in all five counters, so falling back to a new game would
    // show in both the scene and the text.
    const std::string stored = GameAtLevel(7);
    _store.SetString("GameData", stored);
    _world->LoadSceneNow(0);
    _world->Frame(Frame60);
    EXPECT_EQ((std::vector<std::string>{"0 Boot", "7 Level7"}), _activated);
    EXPECT_EQ(stored, _store.GetString("GameData"));
    EXPECT_EQ(7, TheLevel().LevelData()->LevelNumber);
}

TEST_F(BootTest, UnreadableSaveStartsANewGameAndKeepsTheText) {
    _store.SetString("GameData", "{broken");
    _world->LoadSceneNow(0);
    _world->Frame(Frame60);
    EXPECT_EQ((std::vector<std::string>{"0 Boot", "1 Level1"}), _activated);
    EXPECT_EQ(NewGameText(), _store.GetString("GameData"));
    // The broken text moves to a second key because the new game has already replaced it under the
    // first.
    EXPECT_EQ("{broken", _store.GetString("GameData.unreadable"));
}

TEST_F(BootTest, LevelSceneWithoutBootCreatesAndSavesANewGame) {
    // The scene index does not set the level: scene 3 is loaded, but the new game's record still
    // says level 1.
    _world->LoadSceneNow(3);
    EXPECT_EQ(NewGameText(), _store.GetString("GameData"));
    EXPECT_EQ(1, TheLevel().LevelData()->LevelNumber);
    ASSERT_TRUE(Services::Container().Single<ISaveLoadService>());
    ASSERT_TRUE(Services::Container().Single<ILevelLoader>());
}

TEST_F(BootTest, AfterAReloadTheContainerHoldsTheNewScenesServices) {
    _store.SetString("GameData", GameAtLevel(4));
    _world->LoadSceneNow(4);
    // A weak pointer watches the old service without keeping it alive, so it can show that the
    // reload released it.
    std::weak_ptr<IProgressService> before = Progress();
    ASSERT_FALSE(before.expired());

    TheLevel().RestartLevel();
    _world->Frame(Frame60);
    EXPECT_EQ((std::vector<std::string>{"4 Level4", "4 Level4"}), _activated);
    EXPECT_TRUE(before.expired());
    ASSERT_TRUE(Progress());
    EXPECT_EQ(&Progress()->GameData()->LevelData, TheLevel().LevelData().get());
}

TEST_F(BootTest, DebugButtonReloadsTheSavedLevel) {
    _world->LoadSceneNow(1);
    auto* button = _world->CreateObject("Debug")->AddComponent<CompeteLevelDebugButton>();
    // Runs the operation by its name here, while the second half of the test calls the method
    // directly.
    button->CallOperation("CompleteLevel");
    _world->Frame(Frame60);
    // Not won yet: the same level again.
    EXPECT_EQ((std::vector<std::string>{"1 Level1", "1 Level1"}), _activated);

    // Moves the saved record from level 1 to level 2, which is what the button's next reload picks
    // up.
    TheLevel().SaveNextLevel();
    button = _world->CreateObject("Debug")->AddComponent<CompeteLevelDebugButton>();
    button->CompleteLevel();
    _world->Frame(Frame60);
    EXPECT_EQ("2 Level2", _activated.back());
}

TEST_F(BootTest, QuittingStoresTheCurrentGame) {
    _world->LoadSceneNow(0);
    _world->Frame(Frame60);
    // Changed in memory only, with no Save call, so the new value can reach the store only through
    // Quit.
    Progress()->GameData()->Settings.VibrationActive = false;
    _world->Quit();
    EXPECT_NE(std::string::npos, _store.GetString("GameData").find("\"VibrationActive\":false"));

    StartWorld();
    _world->LoadSceneNow(0);
    _world->Frame(Frame60);
    EXPECT_FALSE(Progress()->GameData()->Settings.VibrationActive);
}

TEST_F(BootTest, BootstrapperIsCreatedBeforeEveryOtherComponent) {
    // The probe comes first in the file, yet already sees this scene's services.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("mr-probe-scene-" + std::to_string(getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the scene loader reads it.
    std::ofstream(file) << R"({"objects": [
        {"name": "Probe", "components": [{"type": "ServiceProbe"}]},
        {"name": "Level", "components": [{"type": "Level"}]},
        {"name": "Bootstrapper", "components": [{"type": "LevelBootstrapper"}]}]})";
    _world->LoadSceneFileNow(file.string());
    std::filesystem::remove(file);
    auto* probe = _world->FindFirstActive<ServiceProbe>();
    ASSERT_NE(nullptr, probe);
    ASSERT_TRUE(probe->SeenAtAwake);
    // The same instance, not just some service: the probe must not have seen one left over from an
    // earlier scene.
    EXPECT_EQ(Progress(), probe->SeenAtAwake);
}

}  // namespace
}  // namespace mr
