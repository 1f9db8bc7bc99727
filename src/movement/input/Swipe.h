#pragma once

#include "platform/core/ObjectRef.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class Player;

// The control that starts the run: its action starts the player's run and hides the control.
class Swipe : public ActionButton {
    MR_COMPONENT(Swipe)

public:
    // Throws std::logic_error when no player is set.
    void Action() override;

    // For a control built in code; scenes set `_player`.
    void SetPlayer(Player* player) { _player = player; }

    void Fields(FieldVisitor& v) override;

private:
    ObjectRef<Player> _player;
};

}  // namespace mr
