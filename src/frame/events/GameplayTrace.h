#pragma once

#include "platform/events/Subscription.h"

namespace mr {

class GameplayEvents;
class World;

// Writes the gameplay events as the run's `e` trace lines (wall_hit health=, wall_broken,
// coin money=, gate monster=, stickman dead= total=, rage_on, rage_off). Lives as long as the
// events it listens to.
class GameplayTrace {
public:
    GameplayTrace(World& world, GameplayEvents& events);

private:
    World& _world;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
