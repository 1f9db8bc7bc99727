#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class LevelEndHandler;
class Player;

// Feeds the run's trace with the level's end from the level end handler on its object:
// `level_lost`, or `level_won score=<score>`.
class LevelEndTracer : public Component {
    MR_COMPONENT(LevelEndTracer)

protected:
    // Throws std::logic_error when its object has no LevelEndHandler.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLost(Player& player);
    void OnWon(int score);

    ObjectRef<LevelEndHandler> _handler;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
