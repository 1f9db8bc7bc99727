#pragma once

#include <memory>

#include "platform/core/ObjectRef.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class GameUIStateMachine;
class UIScreenState;

// Enters the screen set in the scene (`_screenState`): skipping an offer, opening the
// leaderboard. The state machine is given by the UI's set-up and held weakly.
class EnterStateButton : public ActionButton {
    MR_COMPONENT(EnterStateButton)

public:
    void Initialize(const std::shared_ptr<GameUIStateMachine>& machine) {
        _gameUIStateMachine = machine;
    }
    // Throws std::logic_error without a screen or a state machine.
    void Action() override;

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<UIScreenState> _screenState;
    std::weak_ptr<GameUIStateMachine> _gameUIStateMachine;
};

}  // namespace mr
