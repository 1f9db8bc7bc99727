#pragma once

#include "platform/core/ObjectRef.h"

namespace mr {

class Player;

// Starts the player's run when the player presses start; the UI makes one for its start
// button. Refers to the player weakly: the starter may outlive the scene's objects.
class LevelStarter {
public:
    explicit LevelStarter(Player* player);

    // Starts the run; throws std::logic_error once the player is gone.
    void StartGame();

private:
    ObjectRef<Player> _player;
};

}  // namespace mr
