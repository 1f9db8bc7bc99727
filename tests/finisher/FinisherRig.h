/*
 * Builds a small world in which a finisher's boss can be spawned without loading the level scene.
 * The constructor first creates the saved data, then the level that uses it, then the camera and
 * the finisher object. Tests pass Record() to the spawner, and Steps() advances the world
 * afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include "finisher/Boss.h"
#include "finisher/FinisherMonsterSpawner.h"
#include "frame/boot/GameLayers.h"
#include "frame/level/ILevelLoader.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/camera/Camera.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr::test {

// A finisher's spawner with the game's boss order, its spawn point and follow camera, a main
// camera, and the level of a new game initialised as the bootstrapper does.
struct FinisherRig {
    class NoLevelLoader final : public ILevelLoader {
    public:
        // Does nothing, so a request to reload the level leaves the test's world as it is.
        void LoadSavedLevel() override {}
    };

    // `extraChild`: one more object under the finisher, in the template's object form.
    explicit FinisherRig(int levelSerialNumber = 1, const Json& extraChild = nullptr)
        : World(GameWorldOptions(&Store, 3)) {
        // Must come first: Record() dereferences this game data, and Level is given its level
        // record below.
        Progress->SetGameData(GameData::CreateNewGameData());
        Record().LevelSerialNumber = levelSerialNumber;
        Level = World.CreateObject("Level")->AddComponent<mr::Level>();
        Level->Initialize(std::make_shared<NoLevelLoader>(),
                          ShareRecord(Progress->GameData(), &GameData::LevelData), SaveLoad);
        World.CreateObject("MainCamera")->AddComponent<Camera>();
        Json finisherObject = Json::parse(R"({
            "name": "Finisher",
            "components": [{"type": "FinisherMonsterSpawner",
                            "_enemyFollowCamera": "FollowCamera",
                            "_finisherFightsConfiguration": "FinisherFightsConfiguration",
                            "_spawnPoint": "SpawnPoint"}],
            "children": [
              {"name": "SpawnPoint", "position": [2, 0, 40], "rotation": [0, 90, 0]},
              {"name": "FollowCamera", "components": [{"type": "VirtualCamera"}]}]})");
        // The default nullptr becomes a JSON null, which means that no child is added.
        if (!extraChild.is_null()) {
            finisherObject["children"].push_back(extraChild);
        }
        Finisher = World.Instantiate(Template("Finisher", "", finisherObject));
        Spawner = Finisher->GetComponent<FinisherMonsterSpawner>();
    }

    LevelData& Record() { return Progress->GameData()->LevelData; }
    // Frames of one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            World.Frame(0.02f);
        }
    }

    // Members are built in this order and destroyed in reverse. World is given the address of
    // Store, so Store has to outlive it.
    MemoryKeyValueStore Store;
    // The mr:: prefix is needed because the member has the same name as its type.
    mr::World World;
    std::shared_ptr<ProgressService> Progress = std::make_shared<ProgressService>();
    // Its initialiser uses Progress and Store, so both must be declared above it.
    std::shared_ptr<SaveLoadService> SaveLoad = std::make_shared<SaveLoadService>(Progress, Store);
    mr::Level* Level = nullptr;
    SceneObject* Finisher = nullptr;
    FinisherMonsterSpawner* Spawner = nullptr;
};

}  // namespace mr::test
