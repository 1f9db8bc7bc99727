#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class ADSManager;
class CanvasGroupElement;

// Turns the ad manager's ad starts into analytics: every interstitial and rewarded start goes
// to product analytics and app metrics and is counted for the app's whole life in the store
// ("InterstitialViews", "RewardedViews"); when the two counts together reach 5, 10, 20 or 30
// the attribution event "ads_viewed_<total>" follows the ad's own events. Each showing of the
// monster unlock screen, which offers a rewarded ad, is reported as a rewarded offer.
class AdEvents : public Component {
    MR_COMPONENT(AdEvents)

public:
    std::string InterstitialViewsKey = "InterstitialViews";
    std::string RewardedViewsKey = "RewardedViews";
    static constexpr const char* MonsterUnlockPlacement = "monster_unlock";

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInterstitialStart(const std::string& placement);
    void OnRewardedStart(const std::string& placement);
    void OnMonsterUnlockShown();
    void ShowAdsEvent();
    void Count(const std::string& key);

    ObjectRef<CanvasGroupElement> _monsterUnlockScreen;
    ObjectRef<ADSManager> _adsManager;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
