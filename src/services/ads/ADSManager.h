#pragma once

#include <string>
#include <string_view>

#include "platform/core/Singleton.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "services/ads/AdsSettings.h"

namespace mr {

class IAdsSdk;

// The game's one contact with the ad mediation SDK: a banner shown from the start, interstitials
// between screens held back by a cooldown, and rewarded ads. One interstitial and one rewarded
// ad are loaded ahead of need and reloaded after every show; failed loads are retried with a
// back-off shared by both kinds. Lives in the boot scene and is kept for the app's life.
class ADSManager final : public Singleton<ADSManager> {
    MR_COMPONENT(ADSManager)

public:
    // Created before the scene's other components, so a player in the same scene finds it.
    static constexpr int ManagerExecutionOrder = -100'000;
    int ExecutionOrder() const override { return ManagerExecutionOrder; }

    // Failed loads in a row, of either kind.
    int retryAttempt = 0;
    // Seconds from the start or the close of one interstitial to the next.
    float intDelay = 30.0f;
    // App time at which the last interstitial was started or closed.
    float lastIntTime = 0.0f;

    Event<const std::string&> InterstitialStart;  // where the ad is shown
    Event<const std::string&> RewardedStart;      // the placement
    Event<> AdHidden;  // an interstitial closed, or a request for one was refused
    Event<> RewardGranted;
    Event<> RewardHidden;
    Event<> RewardAdLoaded;

    // Shows an interstitial when one is ready and the cooldown has passed (the first level's
    // scene has none). Raises AdHidden at once and returns false when refused.
    bool ShowInterstitial(const std::string& from);
    // False, raising nothing, when no rewarded ad is ready.
    bool ShowRewarded(const std::string& placement);
    bool IsRewardedReady();
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowBanner();
    void HideBanner();

    // The next delay of a failed load's retry after `failures` failures in a row.
    static float RetryDelay(int failures);

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void OnAwake() override;

private:
    IAdsSdk& Sdk();
    void ListenToInterstitials(IAdsSdk& sdk);
    void ListenToRewardedAds(IAdsSdk& sdk);
    void RetryLater(std::string_view operation);

    AdsSettings _settings;
    SubscriptionSet _sdkCallbacks;
};

}  // namespace mr
