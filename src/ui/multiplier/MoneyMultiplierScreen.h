#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "ui/statemachine/UIScreenState.h"

namespace mr {

class Arrow;
class LeaderBoardScreen;
class MoneyCounterView;
class MoneyUpgradeMultiplier;
class Player;
class RewardButton;
class RewardText;

// After a won level: the level's earnings and an arrow swinging over multiplier sectors, with
// the amount the current sector would pay. Watching the rewarded ad to its reward adds that
// amount to the money and starts the next level. Leaving the screen stops the arrow at the
// middle of its sector.
class MoneyMultiplierScreen final : public UIScreenState {
    MR_COMPONENT(MoneyMultiplierScreen)

public:
    // Raised when the reward is paid, before the next level is loaded: the amount and the
    // sector's multiplier.
    Event<int, float> RewardPaid;

    // Throws std::logic_error naming the object when a piece set in the scene is missing or the
    // scene has no initialised player.
    void Show() override;
    void Exit() override;
    void OnRewardGranted();

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    ObjectRef<LeaderBoardScreen> _leaderBoardScreen;
    ObjectRef<RewardButton> _rewardButton;
    ObjectRef<Arrow> _arrow;
    ObjectRef<RewardText> _rewardText;
    ObjectRef<MoneyCounterView> _moneyCounterView;
    ObjectRef<MoneyUpgradeMultiplier> _moneyUpgradeMultiplier;
    ObjectRef<Player> _player;
    Subscription _rewardGranted;
};

}  // namespace mr
