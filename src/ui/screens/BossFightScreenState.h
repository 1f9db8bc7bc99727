#pragma once

#include "ui/statemachine/UIScreenState.h"

namespace mr {

// The boss-fight HUD, entered when the finisher is reached. Shown on enter, hidden on exit.
class BossFightScreenState final : public UIScreenState {
    MR_COMPONENT(BossFightScreenState)
};

}  // namespace mr
