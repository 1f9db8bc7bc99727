#pragma once

#include "ui/buttons/ActionButton.h"

namespace mr {

// Tells the scene's level that the player restarts it (`Level.TryRestartLevel`, whose
// LevelRestart the analytics report as "restart"). It sits on the lose screen's restart
// control beside the control that reloads the level, ahead of it, so the report goes out
// before the scene is replaced at the end of the frame.
class LevelRestartButton : public ActionButton {
    MR_COMPONENT(LevelRestartButton)

public:
    // Throws std::logic_error when the scene has no active Level.
    void Action() override;
};

}  // namespace mr
