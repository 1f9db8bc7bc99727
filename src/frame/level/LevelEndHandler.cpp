#include "frame/level/LevelEndHandler.h"

#include <stdexcept>

#include "finisher/Finisher.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelEndHandler);

void LevelEndHandler::Initialize(Player* player, Finisher* finisher) {
    if (player == nullptr) {
        throw std::invalid_argument(ErrorText(" needs a player"));
    }
    _player = player;
    _finisher = finisher;
    _initialized = true;
    _ended = false;
    Watch();
}

void LevelEndHandler::OnEnable() {
    Watch();
}

void LevelEndHandler::OnDisable() {
    _sources.Clear();
}

void LevelEndHandler::Watch() {
    _sources.Clear();
    // Before its creation notice (the bootstrapper runs first) the handler counts as enabled:
    // its own enable notice will not subscribe a second time, as this clears first.
    if (!_initialized || _ended || !Enabled()) {
        return;
    }
    if (Player* player = _player.Get()) {
        _sources += player->Dead.Connect(this, &LevelEndHandler::OnPlayerDied);
    }
    if (Finisher* finisher = _finisher.Get()) {
        _sources += finisher->Completed.Connect(this, &LevelEndHandler::OnWon);
    }
}

void LevelEndHandler::OnPlayerDied() {
    _ended = true;
    _sources.Clear();
    if (Player* player = _player.Get()) {
        Lost.Raise(*player);
    }
}

void LevelEndHandler::OnWon(int points) {
    _ended = true;
    _sources.Clear();
    Won.Raise(points);
}

}  // namespace mr
