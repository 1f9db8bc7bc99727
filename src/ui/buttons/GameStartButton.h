#pragma once

#include <memory>
#include <optional>

#include "frame/level/LevelStarter.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class GameUIStateMachine;

// The main menu's start: starts the run, enters the in-run screen and disables itself, so a
// second press does nothing (disabling also removes its click listener). Given its state
// machine (held weakly) and level starter by the UI's set-up.
class GameStartButton : public ActionButton {
    MR_COMPONENT(GameStartButton)

public:
    void Initialize(const std::shared_ptr<GameUIStateMachine>& machine, LevelStarter levelStarter);
    // Does nothing while this component is disabled. Throws std::logic_error when the button
    // was never initialised.
    void Action() override;

private:
    std::weak_ptr<GameUIStateMachine> _gameUIStateMachine;
    std::optional<LevelStarter> levelStarter;
};

}  // namespace mr
