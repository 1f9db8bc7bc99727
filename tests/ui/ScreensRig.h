/*
 * Builds the world in which the screens after a won level can be tested without the full game. The
 * constructor sets up a new game's data, the level, the ads, the player and the unlock first, then
 * the canvas, and then instantiates each screen through Add, which also enters it in the States
 * table. The state machine is made from that table and handed back to every screen in it. After
 * that a test moves time on with Run or RunUntil, reaches objects with Find and reads the saved
 * level through Record.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "economy/money/PlayerMoney.h"
#include "finisher/MonsterUnlock.h"
#include "frame/level/ILevelLoader.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/health/Health.h"
#include "services/ads/ADSManager.h"
#include "ui/leaderboard/LeaderBoardScreen.h"
#include "ui/multiplier/MoneyMultiplierScreen.h"
#include "ui/screens/MonsterUnlockScreen.h"
#include "ui/screens/VictoryMenuScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr::test {

// Run and RunUntil both advance the world by this step.
constexpr float ScreensFrame = 1.0f / 60.0f;

// The won-level screens from the game's templates under one canvas, over a new game's level
// (its loads counted), a player with money of its own (its runner object asleep), the ad
// manager on the simulated SDK, and a monster unlock that offers nothing. The state machine
// holds the four screens as the level's UI would.
struct ScreensRig {
    class CountingLoader final : public ILevelLoader {
    public:
        // Loads nothing, so the screens and their world are still there to inspect after a level
        // load was asked for.
        void LoadSavedLevel() override { ++Loads; }
        int Loads = 0;
    };

    explicit ScreensRig(uint64_t seed = 5) : World({&Store, seed}) {
        // Comes before the level, which is given the LevelData record of this game data.
        Progress->SetGameData(GameData::CreateNewGameData());
        // Written mr::Level because plain Level names the member inside this struct; the same goes
        // for Player and World.
        Level = World.CreateObject("Level")->AddComponent<mr::Level>();
        Level->Initialize(Loader, ShareRecord(Progress->GameData(), &GameData::LevelData),
                          SaveLoad);
        // Becomes null if the mediation runs on another SDK than the simulated one.
        Ads = dynamic_cast<SimulatedAds*>(&World.Require<AdMediation>().Sdk());
        Manager = World.CreateObject("Ads")->AddComponent<ADSManager>();

        SceneObject* runner = World.CreateObject("Runner");
        runner->SetActive(false);
        Player = runner->AddComponent<mr::Player>();
        // The rig and the player get the same PlayerMoney object.
        Money = std::make_shared<PlayerMoney>(Store);
        Player->Initialize(std::make_shared<Health>(10), Money);

        SceneObject* unlock = World.CreateObject("Unlock");
        unlock->SetActive(false);
        Unlock = unlock->AddComponent<MonsterUnlock>();

        UI = World.CreateObject("UI");
        UI->AddComponent<RectTransform>();
        UI->AddComponent<Canvas>();
        Victory = Add<VictoryMenuScreenState>("UI/Screens/Victory");
        UnlockScreen = Add<MonsterUnlockScreen>("UI/Screens/MonsterUnlock");
        Multiplier = Add<MoneyMultiplierScreen>("UI/Screens/MoneyMultiplier");
        LeaderBoard = Add<LeaderBoardScreen>("UI/Screens/LeaderBoard");
        // Made only after the four Add calls, so the table it receives is complete.
        Machine = std::make_shared<GameUIStateMachine>(States);
        // Needs a pass of its own, since the machine did not exist yet when the screens were
        // instantiated.
        for (auto& [type, screen] : States) {
            screen->SetUIStateMachine(Machine);
        }
        Victory->Initialize(*Unlock);
    }

    // Needs UI to exist, as the screen becomes its child. The key is the type T as written in the
    // call, so a second Add with the same T replaces the first entry in the table.
    template <class T>
    T* Add(const std::string& templateName) {
        SceneObject* object = World.Instantiate(*Template::Load(templateName), UI);
        T* screen = object->GetComponent<T>();
        States[std::type_index(typeid(T))] = screen;
        return screen;
    }
    // The path starts below UI. A wrong path throws with its name instead of handing a null on to
    // the test.
    SceneObject& Find(const std::string& path) const {
        SceneObject* found = UI->Find(path);
        if (found == nullptr) {
            throw std::logic_error("no object " + path);
        }
        return *found;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 30 frames even if the quotient falls
        // just short of 30, and 0.005 s gives none.
        const int frames = static_cast<int>(seconds / ScreensFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            World.Frame(ScreensFrame);
        }
    }
    // Runs frames until `done` holds, at most `seconds`; false when it never did.
    template <class F>
    bool RunUntil(F done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        for (float t = 0.0f; t < seconds; t += ScreensFrame) {
            if (done()) {
                return true;
            }
            World.Frame(ScreensFrame);
        }
        // Tests once more, as the last frame may have been the one that fulfilled the condition.
        return done();
    }
    const LevelData& Record() const { return Progress->GameData()->LevelData; }

    // Members are built in this order and destroyed in reverse, so the store must stay ahead of
    // World and SaveLoad, which are built on it, and Progress ahead of SaveLoad.
    MemoryKeyValueStore Store;
    mr::World World;
    std::shared_ptr<ProgressService> Progress = std::make_shared<ProgressService>();
    std::shared_ptr<SaveLoadService> SaveLoad = std::make_shared<SaveLoadService>(Progress, Store);
    std::shared_ptr<CountingLoader> Loader = std::make_shared<CountingLoader>();
    mr::Level* Level = nullptr;
    SimulatedAds* Ads = nullptr;
    ADSManager* Manager = nullptr;
    mr::Player* Player = nullptr;
    std::shared_ptr<PlayerMoney> Money;
    MonsterUnlock* Unlock = nullptr;
    SceneObject* UI = nullptr;
    // Holds the screens without owning them; they belong to objects of World.
    GameUIStateMachine::StateTable States;
    std::shared_ptr<GameUIStateMachine> Machine;
    VictoryMenuScreenState* Victory = nullptr;
    MonsterUnlockScreen* UnlockScreen = nullptr;
    MoneyMultiplierScreen* Multiplier = nullptr;
    LeaderBoardScreen* LeaderBoard = nullptr;
};

}  // namespace mr::test
