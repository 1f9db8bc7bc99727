#pragma once

#include <memory>

#include "ui/statemachine/CanvasGroupElement.h"
#include "ui/statemachine/IState.h"

namespace mr {

class GameUIStateMachine;

// The base of every screen: entering shows it, exiting hides it. Screens that need more
// override Enter/Exit or Show/Hide. The state machine is handed over by the level
// bootstrapper; the screen refers to it weakly (the bootstrapper owns it).
class UIScreenState : public CanvasGroupElement, public virtual IUIState {
public:
    void Enter() override { Show(); }
    void Exit() override { Hide(); }

    // Null until the bootstrapper hands it over, or once its scene is gone.
    std::shared_ptr<GameUIStateMachine> UIStateMachine() const { return _uiStateMachine.lock(); }
    void SetUIStateMachine(const std::shared_ptr<GameUIStateMachine>& machine) {
        _uiStateMachine = machine;
    }

private:
    std::weak_ptr<GameUIStateMachine> _uiStateMachine;
};

}  // namespace mr
