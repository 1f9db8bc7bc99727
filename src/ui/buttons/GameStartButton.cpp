/*
 * A press runs in a fixed order: both collaborators are checked before anything changes, then the
 * run starts, the in-run screen is entered and the button turns itself off.
 */
#include "ui/buttons/GameStartButton.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/screens/GameLoopScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(GameStartButton);

void GameStartButton::Initialize(const std::shared_ptr<GameUIStateMachine>& machine,
                                 LevelStarter starter) {
    _gameUIStateMachine = machine;
    levelStarter = starter;
}

void GameStartButton::Action() {
    if (!Enabled()) {
        return;
    }
    // The lock keeps the machine alive for the rest of the call; an expired one fails like a
    // missing one.
    std::shared_ptr<GameUIStateMachine> machine = _gameUIStateMachine.lock();
    if (!machine || !levelStarter) {
        throw std::logic_error(ErrorText(" was not initialised by the UI's set-up"));
    }
    levelStarter->StartGame();
    machine->EnterState<GameLoopScreenState>();
    SetEnabled(false);
}

}  // namespace mr
