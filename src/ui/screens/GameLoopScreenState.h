#pragma once

#include "ui/statemachine/UIScreenState.h"

namespace mr {

// The in-run HUD. Shown on enter, hidden on exit.
class GameLoopScreenState final : public UIScreenState {
    MR_COMPONENT(GameLoopScreenState)
};

}  // namespace mr
