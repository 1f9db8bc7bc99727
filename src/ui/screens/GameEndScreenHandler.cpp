/*
 * Turns the level's end into a screen change: Lost and Won each enter their state in the UI state
 * machine. Initialize and OnEnable may come in either order, as both go through Subscribe, which
 * connects only once a handler is known. OnDisable drops both connections.
 */
#include "ui/screens/GameEndScreenHandler.h"

#include <stdexcept>

#include "frame/level/LevelEndHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/screens/LooseMenuScreenState.h"
#include "ui/screens/VictoryMenuScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(GameEndScreenHandler);

void GameEndScreenHandler::Initialize(const std::shared_ptr<GameUIStateMachine>& gameUIStateMachine,
                                      LevelEndHandler* levelEndHandler) {
    _gameUIStateMachine = gameUIStateMachine;
    _levelEndHandler = levelEndHandler;
    // Given after its enable notice (a set-up run again): listen from now on. Before it, the
    // enable notice subscribes.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void GameEndScreenHandler::OnEnable() {
    Subscribe();
}

void GameEndScreenHandler::OnDisable() {
    _subscriptions.Clear();
}

void GameEndScreenHandler::Subscribe() {
    // Cleared first, so subscribing again never leaves two connections that would enter a screen
    // twice.
    _subscriptions.Clear();
    if (LevelEndHandler* handler = _levelEndHandler.Get()) {
        _subscriptions += handler->Lost.Connect(this, &GameEndScreenHandler::OnLost);
        _subscriptions += handler->Won.Connect(this, &GameEndScreenHandler::OnWon);
    }
}

std::shared_ptr<GameUIStateMachine> GameEndScreenHandler::Machine() const {
    std::shared_ptr<GameUIStateMachine> machine = _gameUIStateMachine.lock();
    if (!machine) {
        // Reached when the level ends before Initialize or after the machine's owner has released
        // it.
        throw std::logic_error(ErrorText(" has no state machine"));
    }
    return machine;
}

void GameEndScreenHandler::OnLost(Player&) {
    Machine()->EnterState<LooseMenuScreenState>();
}

void GameEndScreenHandler::OnWon(int score) {
    // The score travels as the state's enter argument; the lose screen gets none.
    Machine()->EnterState<VictoryMenuScreenState, int>(score);
}

}  // namespace mr
