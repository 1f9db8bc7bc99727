#pragma once

#include <memory>

#include "frame/level/ILevelLoader.h"
#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"
#include "platform/core/Component.h"

namespace mr {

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
// money object.
//
// Still to come with their parts: looking up the GameUI, Finisher and MonsterUnlock;
// the scene field `_levelEndHandler`; the UI
// (level end handler, `GameUIStateMachine` as `_uiStateMachine`, registered last) and entering
// the main menu before the first frame.
class LevelBootstrapper : public Component {
    MR_COMPONENT(LevelBootstrapper)

public:
    // Earlier than any other component type.
    static constexpr int BootstrapExecutionOrder = -1'000'000;
    int ExecutionOrder() const override { return BootstrapExecutionOrder; }

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    void SetUpSaveLoad();
    void SetUpLevelLoader();
    void InitializeLevel();
    // The player's health raised by the saved health upgrade, and a fresh money object that
    // reads the stored balance.
    void InitializePlayer();
    // A level scene without a Finisher can be lost but never won: said once, in the log,
    // naming the scene file; the level goes on.
    void ReportMissingFinisher();

    std::shared_ptr<ISaveLoadService> _saveLoadService;
    std::shared_ptr<ILevelLoader> _levelLoader;
    std::shared_ptr<IProgressService> _progressService;
    Services* _services = nullptr;
};

}  // namespace mr
