#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

namespace mr {

class Monster;
class Player;
class TraceLine;

// Feeds the run's trace with the player on its object: the sample keys health (the health's
// value), monster (the current monster's display name), money (the balance, "-" before money is
// installed) and body_y (the current body's world height, jumps included), and the events
// `monster_changed monster=<display name>` when another body becomes the current one and `death`
// when the player dies (once, though a dead player's health raises its death again on every hit).
// Costs nothing when no host traces.
class PlayerTracer : public Component {
    MR_COMPONENT(PlayerTracer)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Keys(TraceLine& line) const;
    void OnEvolved(Vec3 position);
    void OnDead();

    ObjectRef<Player> _player;
    // The body last reported as the current one: a gate of the present body's own kind
    // switches it off and on again, which changes nothing worth an event.
    ObjectRef<Monster> _tracedMonster;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
