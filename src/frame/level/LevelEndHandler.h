#pragma once

#include "frame/level/ILevelEndHandler.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class Finisher;
class Player;

// Turns the first of the player's death and the finisher's completion into `Lost` or
// `Won(score)`, and ignores both sources from then on (a dead player's health reports its death
// again on every further blow). Watching starts at `Initialize`; while the handler is disabled
// it hears nothing, and enabled again it goes on watching unless the level has ended.
class LevelEndHandler : public Component, public ILevelEndHandler {
    MR_COMPONENT(LevelEndHandler)

public:
    // Called by the level bootstrapper. `finisher` may be null: a scene without one can only
    // be lost. Throws std::invalid_argument without a player.
    void Initialize(Player* player, Finisher* finisher);

    bool Ended() const { return _ended; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Watch();
    void OnPlayerDied();
    void OnWon(int points);

    ObjectRef<Player> _player;
    ObjectRef<Finisher> _finisher;
    bool _initialized = false;
    bool _ended = false;
    SubscriptionSet _sources;
};

}  // namespace mr
