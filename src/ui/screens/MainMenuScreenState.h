#pragma once

#include "ui/statemachine/UIScreenState.h"

namespace mr {

// The main menu: the level's first screen, left with the start button. Shown on enter, hidden on
// exit.
class MainMenuScreenState final : public UIScreenState {
    MR_COMPONENT(MainMenuScreenState)
};

}  // namespace mr
