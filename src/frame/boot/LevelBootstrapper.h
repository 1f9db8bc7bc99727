#pragma once

#include <memory>

#include "frame/level/ILevelLoader.h"
#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Finisher;
class GameUI;
class GameUIStateMachine;
class LevelEndHandler;
class MonsterUnlock;
class Player;
class Services;

// The composition root of a level scene. Its creation runs before every other component's
// (components read the service container in their own creation): it loads the saved game,
// creating and saving a new one when the store has none, creates the progress service, the
// save/load service and the level loader, registers them in the service container and
// initialises the scene's Level. When the app quits it saves the game.
//
// It owns the services it creates; the container and the components it hands them to refer
// to them weakly, so they end with this scene.
//
// It hands the scene's Player its health, raised by the saved health upgrade, and a fresh
// money object, then sets up the UI: the level end handler (`_levelEndHandler`, set in the
// scene) watches the player and the finisher, the UI state machine is made over the UI's
// screens, handed to every screen, given to the UI's set-up and registered last. Before the
// first frame it enters the main menu. A scene without a GameUI (a test track) runs without
// screens; one without a finisher can only be lost.
class LevelBootstrapper : public Component {
    MR_COMPONENT(LevelBootstrapper)

public:
    // Earlier than any other component type.
    static constexpr int BootstrapExecutionOrder = -1'000'000;
    int ExecutionOrder() const override { return BootstrapExecutionOrder; }

    // Null in a scene without a GameUI, and before the creation notice.
    const std::shared_ptr<GameUIStateMachine>& UIStateMachine() const { return _uiStateMachine; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    // Enters the main menu.
    void Start() override;
    void OnApplicationQuit() override;

private:
    void SetUpSaveLoad();
    void SetUpLevelLoader();
    void InitializeLevel();
    // The player's health raised by the saved health upgrade, and a fresh money object that
    // reads the stored balance.
    void InitializePlayer(Player& player);
    void InitializeUI(Player& player);
    // A level scene without a Finisher can be lost but never won: said once, in the log,
    // naming the scene file; the level goes on.
    void ReportMissingFinisher();

    ObjectRef<LevelEndHandler> _levelEndHandler;
    std::shared_ptr<ISaveLoadService> _saveLoadService;
    std::shared_ptr<ILevelLoader> _levelLoader;
    std::shared_ptr<IProgressService> _progressService;
    std::shared_ptr<GameUIStateMachine> _uiStateMachine;
    Services* _services = nullptr;
    // Looked up in the creation notice; each may be missing (see above) but the player.
    ObjectRef<GameUI> _gameUI;
    ObjectRef<Finisher> _finisher;
    ObjectRef<MonsterUnlock> _monsterUnlock;
};

}  // namespace mr
