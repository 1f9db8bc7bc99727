/*
 * Builds the table of the level's UI screens and connects the UI to the game's services.
 * Initialize is the entry point: it obtains the table through States, gives the victory screen its
 * monster unlock, sets up the end-screen handler, and then the buttons and the upgrades panel. The
 * table is built on first use and kept, so later changes to `_states` have no effect on it.
 */
#include "ui/statemachine/GameUI.h"

#include "frame/level/ILevelLoader.h"
#include "frame/level/LevelStarter.h"
#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"
#include "frame/services/Services.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "ui/buttons/ContinueButton.h"
#include "ui/buttons/EnterStateButton.h"
#include "ui/buttons/GameStartButton.h"
#include "ui/buttons/VibrationSettingsButton.h"
#include "ui/screens/GameEndScreenHandler.h"
#include "ui/screens/VictoryMenuScreenState.h"
#include "ui/upgrades/UpgradePurchasePresenter.h"
#include "ui/upgrades/UpgradesUI.h"

namespace mr {

MR_REGISTER_COMPONENT(GameUI);

void GameUI::Fields(FieldVisitor& v) {
    v("_states", _states);
    v("_upgradesUI", _upgradesUI);
    v("_gameEndScreenHandler", _gameEndScreenHandler);
}

const GameUIStateMachine::StateTable& GameUI::States() {
    if (_built) {
        return _dictionary;
    }
    // Filled as a local and stored only when complete, so a throw leaves nothing half built and
    // the next call tries again.
    GameUIStateMachine::StateTable table;
    for (size_t i = 0; i < _states.size(); ++i) {
        UIScreenState* state = _states[i].Get();
        if (state == nullptr) {
            throw std::logic_error(ErrorText(" in scene \"") + GetWorld().ActiveSceneFile() +
                                   "\": _states entry " + std::to_string(i) + " is empty");
        }
        // The key is the screen's most derived type, so a search by a base class finds nothing.
        // Two different subclasses of one base can stand side by side, but two screens of the same
        // class are refused, since one key could not tell them apart.
        auto [at, added] = table.emplace(std::type_index(typeid(*state)), state);
        if (!added) {
            throw std::logic_error(ErrorText(" in scene \"") + GetWorld().ActiveSceneFile() +
                                   "\": two screens of type " + std::string(state->TypeName()) +
                                   " (\"" + at->second->GetObject().Path() + "\" and \"" +
                                   state->GetObject().Path() + "\")");
        }
    }
    _dictionary = std::move(table);
    _built = true;
    return _dictionary;
}

// Never returns: it reports a missing screen by the type name the caller gives.
void GameUI::NoScreen(std::string_view type) const {
    throw std::out_of_range(ErrorText(" has no screen ") + std::string(type));
}

void GameUI::Initialize(Services& services, Player* player,
                        const std::shared_ptr<GameUIStateMachine>& uiStateMachine,
                        LevelEndHandler* levelEndHandler, MonsterUnlock* monsterUnlock) {
    // Asking for the table first makes an empty or duplicate `_states` entry fail before anything
    // is set up.
    const auto& states = States();
    auto victory = states.find(std::type_index(typeid(VictoryMenuScreenState)));
    // A UI without a victory screen, or a call without a monster unlock, skips this step and goes
    // on. The cast succeeds because the entry was filed under exactly this type.
    if (victory != states.end() && victory->second.Get() != nullptr && monsterUnlock != nullptr) {
        dynamic_cast<VictoryMenuScreenState&>(*victory->second).Initialize(*monsterUnlock);
    }
    GameEndScreenHandler* endScreens = &Require(_gameEndScreenHandler, "_gameEndScreenHandler");
    endScreens->Initialize(uiStateMachine, levelEndHandler);
    InitializeButtons(services, player, uiStateMachine);
    InitializeScreens(services, player);
}

void GameUI::InitializeScreens(Services& services, Player* player) {
    UpgradesUI* upgrades = _upgradesUI.Get();
    // Without a panel or a player there is nothing to set up, and the saved game is not asked for.
    if (upgrades == nullptr || player == nullptr) {
        return;
    }
    std::shared_ptr<IProgressService> progress = services.Single<IProgressService>();
    if (!progress || !progress->GameData()) {
        throw std::logic_error("GameUI: no saved game in the service container");
    }
    // The panel gets the saved upgrades, the player's money and the save service together, so it
    // can be set up only after the saved game has been loaded.
    upgrades->Initialize(ShareRecord(progress->GameData(), &GameData::Upgrades),
                         player->MoneyShared(), services.Single<ISaveLoadService>());
}

void GameUI::InitializeButtons(Services& services, Player* player,
                               const std::shared_ptr<GameUIStateMachine>& uiStateMachine) {
    SceneObject& root = GetObject();
    if (auto* start = root.GetComponentInChildren<GameStartButton>()) {
        start->Initialize(uiStateMachine, LevelStarter(player));
    }
    // The saved game is required here only when a vibration button exists; a UI without one passes
    // without it.
    if (auto* vibration = root.GetComponentInChildren<VibrationSettingsButton>()) {
        std::shared_ptr<IProgressService> progress = services.Single<IProgressService>();
        if (!progress || !progress->GameData()) {
            throw std::logic_error("GameUI: no saved game in the service container");
        }
        vibration->Initialize(ShareRecord(progress->GameData(), &GameData::Settings),
                              services.Single<ISaveLoadService>());
    }
    // Fetched once and handed to all the continue buttons found below.
    std::shared_ptr<ILevelLoader> loader = services.Single<ILevelLoader>();
    // Continue and state buttons are searched for below each listed screen, not below this object,
    // so one outside those screens is not initialised here.
    for (const auto& [type, ref] : States()) {
        UIScreenState* screen = ref.Get();
        // States() refuses empty entries while building, so this concerns a screen that has gone
        // since the table was stored.
        if (screen == nullptr) {
            continue;
        }
        for (ContinueButton* button :
             screen->GetObject().GetComponentsInChildren<ContinueButton>()) {
            button->Initialize(loader);
        }
        for (EnterStateButton* button :
             screen->GetObject().GetComponentsInChildren<EnterStateButton>()) {
            button->Initialize(uiStateMachine);
        }
    }
}

}  // namespace mr
