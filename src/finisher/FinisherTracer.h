#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class BossDefeatStage;
class BossFight;
class FightFinisherTrigger;
class TraceLine;

// Feeds the run's trace with the finisher on its object: the events `finisher` (the runner
// reached it), `fight_start boss=<name> health=<boss health> damage=<player's punch>`,
// `boss_hit health=`, `player_hit health=`, `boss_defeated` and `boss_rest multiplier=<amount
// granted>`, and the sample key boss_health from the fight's start on. Costs nothing when no
// host traces.
class FinisherTracer : public Component {
    MR_COMPONENT(FinisherTracer)

protected:
    // Throws std::logic_error naming the object without a BossFight, BossDefeatStage or a
    // FightFinisherTrigger among its children.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFightStarted();
    void Write(const char* event, const char* key = nullptr, int value = 0) const;

    ObjectRef<BossFight> _fight;
    ObjectRef<BossDefeatStage> _defeat;
    ObjectRef<FightFinisherTrigger> _trigger;
    SubscriptionSet _subscriptions;
    // Made at the fight's start, kept until disabled.
    SubscriptionSet _fightSubscriptions;
};

}  // namespace mr
