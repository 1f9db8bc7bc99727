/*
 * Sets the player moving on request, checking for a null player at construction and for a
 * destroyed one at each start.
 */
#include "frame/level/LevelStarter.h"

#include <stdexcept>

#include "player/Player.h"

namespace mr {

LevelStarter::LevelStarter(Player* player) : _player(player) {
    if (player == nullptr) {
        throw std::invalid_argument("LevelStarter needs a player");
    }
}

void LevelStarter::StartGame() {
    Player* player = _player.Get();
    if (player == nullptr) {
        throw std::logic_error("LevelStarter: the player is gone");
    }
    player->StartMove();
}

}  // namespace mr
