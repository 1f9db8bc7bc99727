#pragma once

#include <functional>
#include "platform/core/Component.h"

#include "platform/events/Subscription.h"

namespace mr {

class Monster;
class TraceLine;

// Feeds the run's trace with what the won-level screens and the upgrades panel below its
// object do (inactive ones included, as most screens wake only when first shown):
//   leaderboard score=<total> position=<rank>   a climb stopped and was stored
//   reward amount=<money> factor=<multiplier>   the multiplier's reward paid
//   upgrade id=health|money level=<n> price=<p> a level bought (price 0: by rewarded ad)
//   unlock monster=<name>                       a monster unlocked (its display name)
// Costs nothing when no host traces.
class ScreensTracer final : public Component {
    MR_COMPONENT(ScreensTracer)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(const char* name, const std::function<void(TraceLine&)>& fill);

    SubscriptionSet _subscriptions;
};

}  // namespace mr
