#pragma once

#include "ui/statemachine/UIScreenState.h"

namespace mr {

// The lose screen. Shown on enter, hidden on exit.
class LooseMenuScreenState final : public UIScreenState {
    MR_COMPONENT(LooseMenuScreenState)
};

}  // namespace mr
