#pragma once

#include <string>

#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "ui/buttons/ActionButton.h"

namespace mr {

class ADSManager;

// A button that shows a rewarded ad at its placement and raises `RewardGranted` when the ad
// manager reports the reward of an ad this button asked for. It is interactable exactly when a
// rewarded ad is ready (or once one has loaded). The ad manager outlives the level scene, so
// every subscription to it is dropped when the button is disabled or destroyed; a reward
// reported after that reaches nobody.
class RewardButton final : public ActionButton {
    MR_COMPONENT(RewardButton)

public:
    // Raised once per ad this button showed, when its reward is granted.
    Event<> RewardGranted;

    // Shows a rewarded ad unless one of this button's is already running or none is ready.
    void Action() override;
    bool WaitingReward() const { return _waitReward; }
    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardAdLoaded();
    void OnAdManagerRewardGranted();
    void OnRewardHidden();
    void StopWaiting();

    std::string _placement;
    ObjectRef<ADSManager> _adsManager;
    bool _waitReward = false;
    Subscription _adLoaded;
    SubscriptionSet _rewardNotices;
};

}  // namespace mr
