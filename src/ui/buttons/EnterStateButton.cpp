/*
 * Passes a click on to the UI state machine together with the screen set for this button. The
 * screen is checked first, then the machine, which the lock keeps alive until EnterState has
 * returned.
 */
#include "ui/buttons/EnterStateButton.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(EnterStateButton);

void EnterStateButton::Fields(FieldVisitor& v) {
    v("_screenState", _screenState);
}

void EnterStateButton::Action() {
    UIScreenState* screen = &Require(_screenState, "_screenState");
    std::shared_ptr<GameUIStateMachine> machine = _gameUIStateMachine.lock();
    if (!machine) {
        throw std::logic_error(
            ErrorText(" has no state machine (the UI's set-up did not reach it)"));
    }
    machine->EnterState(*screen);
}

}  // namespace mr
