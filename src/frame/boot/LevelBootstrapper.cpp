/*
 * Awake wires the level scene in steps that build on each other. The save step fills the progress
 * service, the level loader is made on that service, and the level and the player then take their
 * parts of the record it holds. The UI comes last because it is handed the results of the earlier
 * steps. A missing Level or Player stops the set-up with an exception, while a missing finisher is
 * only logged.
 */
#include "frame/boot/LevelBootstrapper.h"

#include <stdexcept>

#include "economy/money/PlayerMoney.h"
#include "finisher/Finisher.h"
#include "finisher/MonsterUnlock.h"
#include "frame/level/Level.h"
#include "frame/level/LevelEndHandler.h"
#include "frame/level/LevelLoader.h"
#include "frame/level/SceneLoader.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "frame/services/Services.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/health/UpgradeableStartHealth.h"
#include "ui/screens/MainMenuScreenState.h"
#include "ui/statemachine/GameUI.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelBootstrapper);

void LevelBootstrapper::Fields(FieldVisitor& v) {
    v("_levelEndHandler", _levelEndHandler);
}

void LevelBootstrapper::Awake() {
    Player* player = GetWorld().FindFirstActive<Player>();
    _gameUI = GetWorld().FindFirstActive<GameUI>();
    _finisher = GetWorld().FindFirstActive<Finisher>();
    _monsterUnlock = GetWorld().FindFirstActive<MonsterUnlock>();
    // Needed before the steps below, since they register what they create in this container.
    _services = &Services::Container();
    SetUpSaveLoad();
    SetUpLevelLoader();
    InitializeLevel();
    // Checked only after the services and the level are set up, so those are already in place when
    // this throws.
    if (player == nullptr) {
        throw std::logic_error("LevelBootstrapper: the level scene has no active Player");
    }
    InitializePlayer(*player);
    ReportMissingFinisher();
    InitializeUI(*player);
}

void LevelBootstrapper::InitializeUI(Player& player) {
    if (LevelEndHandler* handler = _levelEndHandler.Get()) {
        // The finisher may be null here; the handler is initialised before the UI check, so a
        // scene without screens gets it too.
        handler->Initialize(&player, _finisher.Get());
    }
    GameUI* ui = _gameUI.Get();
    // Returning here leaves `_uiStateMachine` null, which is what Start tests before entering the
    // menu.
    if (ui == nullptr) {
        return;
    }
    _uiStateMachine = std::make_shared<GameUIStateMachine>(ui->States());
    for (const auto& [type, screen] : _uiStateMachine->States()) {
        // A screen whose reference no longer leads to an object is skipped, and the others still
        // get the state machine.
        if (UIScreenState* state = screen.Get()) {
            state->SetUIStateMachine(_uiStateMachine);
        }
    }
    ui->Initialize(*_services, &player, _uiStateMachine, _levelEndHandler.Get(),
                   _monsterUnlock.Get());
    _services->RegisterAsSingle<GameUIStateMachine>(_uiStateMachine);
}

void LevelBootstrapper::Start() {
    if (_uiStateMachine) {
        _uiStateMachine->EnterState<MainMenuScreenState>();
    }
}

void LevelBootstrapper::SetUpSaveLoad() {
    auto progressService = std::make_shared<ProgressService>();
    auto saveLoadService = std::make_shared<SaveLoadService>(progressService, GetWorld().Store());
    _progressService = progressService;
    _saveLoadService = saveLoadService;
    _progressService->SetGameData(_saveLoadService->Load());
    if (!_progressService->GameData()) {
        // A level scene opened without the boot scene on an empty store.
        _progressService->SetGameData(GameData::CreateNewGameData());
        // The new record has to be in the progress service first: the save service was built on
        // that service, and Save takes no record of its own.
        _saveLoadService->Save();
    }
    // Registered under the interface type, so that is the type to ask the container for.
    _services->RegisterAsSingle<IProgressService>(_progressService);
    _services->RegisterAsSingle<ISaveLoadService>(_saveLoadService);
}

void LevelBootstrapper::SetUpLevelLoader() {
    _levelLoader =
        std::make_shared<LevelLoader>(std::make_shared<SceneLoader>(GetWorld()), _progressService);
    _services->RegisterAsSingle<ILevelLoader>(_levelLoader);
}

void LevelBootstrapper::InitializeLevel() {
    Level* level = GetWorld().FindFirstActive<Level>();
    if (level == nullptr) {
        throw std::logic_error("LevelBootstrapper: the level scene has no active Level");
    }
    level->Initialize(_levelLoader, ShareRecord(_progressService->GameData(), &GameData::LevelData),
                      _saveLoadService);
}

void LevelBootstrapper::InitializePlayer(Player& player) {
    // The upgrade lives in the saved record; sharing it keeps the record alive with the health.
    std::shared_ptr<GameData> game = _progressService->GameData();
    // The aliasing constructor points at HealthUpgrade inside the record but shares ownership of
    // the whole GameData, so no separate upgrade is allocated or deleted.
    std::shared_ptr<Upgrade> healthUpgrade(game, &game->Upgrades.HealthUpgrade);
    auto health = std::make_shared<UpgradeableStartHealth>(healthUpgrade, player.Health());
    auto money = std::make_shared<PlayerMoney>(GetWorld().Store());
    player.Initialize(std::move(health), std::move(money));
}

void LevelBootstrapper::ReportMissingFinisher() {
    if (!_finisher) {
        Log::Error("level scene \"{}\" has no active Finisher: the level cannot be won",
                   GetWorld().ActiveSceneFile());
    }
}

void LevelBootstrapper::OnApplicationQuit() {
    // Null when the quit comes before SetUpSaveLoad has run, and then there is nothing to save.
    if (_saveLoadService) {
        _saveLoadService->Save();
    }
}

}  // namespace mr
