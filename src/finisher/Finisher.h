#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace mr {

class FightFinisher;
class FightFinisherTrigger;
class Level;

// The end of the level's track as the rest of the game sees it: when the runner reaches the
// finisher it switches the UI to the boss-fight screen, and when the beaten boss has come to
// rest it reports the won level, first to the level (`Level.TryLevelWon`), then through
// `Completed`. It reports wins only; a loss in the fight is the player's death.
class Finisher : public Component {
    MR_COMPONENT(Finisher)

public:
    // The level was won at the finisher; the argument is the score (the player's health at
    // the win). Raised at most once per level.
    Event<int> Completed;

    // Calls Level.TryLevelWon (when a level was found), then raises Completed(score).
    void OnCompleted(int score);
    // Enters the boss-fight screen through the UI state machine of the service container;
    // without one (a scene run without the UI) nothing changes.
    void OnTriggered();

    void Fields(FieldVisitor& v) override;

protected:
    // Throws std::logic_error naming the object when either source is missing, so a broken
    // finisher is reported once, when the scene is built.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    ObjectRef<FightFinisher> _fightFinisher;
    ObjectRef<FightFinisherTrigger> _fightFinisherTrigger;
    ObjectRef<Level> _level;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
