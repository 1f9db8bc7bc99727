#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class Player;
class TraceLine;

// Feeds the run's trace with the player on its object: the sample keys health (the health's
// value) and monster (the current monster's kind). Costs nothing when no host traces.
class PlayerTracer : public Component {
    MR_COMPONENT(PlayerTracer)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Keys(TraceLine& line) const;

    ObjectRef<Player> _player;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
