/*
 * Passes ad starts and the showing of one screen on to analytics, through handlers that are
 * connected while the component is enabled. Awake looks up the manager that OnEnable then
 * subscribes to. Both start handlers report first, then raise their own stored count, and then
 * ShowAdsEvent reads the two counts back, so Count has to run before it.
 */
#include "services/analytics/AdEvents.h"

#include <array>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/storage/StoredValues.h"
#include "services/ads/ADSManager.h"
#include "services/analytics/AppMetricsAnalytics.h"
#include "services/analytics/AttributionExtensions.h"
#include "services/analytics/ProductAnalyticsExtensions.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {
namespace {

constexpr std::array Milestones{5, 10, 20, 30};

}  // namespace

MR_REGISTER_COMPONENT(AdEvents);

void AdEvents::Fields(FieldVisitor& v) {
    v("InterstitialViewsKey", InterstitialViewsKey);
    v("RewardedViewsKey", RewardedViewsKey);
    v("_monsterUnlockScreen", _monsterUnlockScreen);
}

void AdEvents::Awake() {
    // The manager lives in the boot scene; a level scene opened on its own has none.
    _adsManager = ADSManager::Instance();
}

void AdEvents::OnEnable() {
    // The manager and the screen are checked separately, so when one is absent the other's events
    // are still reported.
    if (ADSManager* manager = _adsManager.Get()) {
        _subscriptions += manager->InterstitialStart.Connect(this, &AdEvents::OnInterstitialStart);
        _subscriptions += manager->RewardedStart.Connect(this, &AdEvents::OnRewardedStart);
    }
    if (CanvasGroupElement* screen = _monsterUnlockScreen.Get()) {
        _subscriptions += screen->OnShow.Connect(this, &AdEvents::OnMonsterUnlockShown);
    }
}

void AdEvents::OnDisable() {
    // Without this, enabling the component again would connect the handlers a second time and
    // count each ad twice.
    _subscriptions.Clear();
}

void AdEvents::OnInterstitialStart(const std::string& placement) {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogInterstitialStart(sdks.ProductAnalytics(), placement);
    AppMetricsAnalytics::LogInterstitialStart(sdks.AppMetrics(), placement);
    Count(InterstitialViewsKey);
    ShowAdsEvent();
}

void AdEvents::OnRewardedStart(const std::string& placement) {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    ProductAnalyticsExtensions::LogRewardedStart(sdks.ProductAnalytics(), placement);
    AppMetricsAnalytics::LogRewardedStart(sdks.AppMetrics(), placement);
    Count(RewardedViewsKey);
    ShowAdsEvent();
}

// An offer raises no stored count, so it does not move the total towards a milestone.
void AdEvents::OnMonsterUnlockShown() {
    AnalyticsSdks& sdks = GetWorld().Require<AnalyticsSdks>();
    AppMetricsAnalytics::LogRewardedShown(sdks.AppMetrics(), MonsterUnlockPlacement);
    ProductAnalyticsExtensions::LogRewardedShown(sdks.ProductAnalytics(), MonsterUnlockPlacement);
}

void AdEvents::Count(const std::string& key) {
    IKeyValueStore& store = GetWorld().Store();
    // A count not stored yet reads as 0, so the first ad stores 1.
    store.SetInt(key, ReadOwnedInt(store, key, 0, 0, MaxStoredCount) + 1);
}

void AdEvents::ShowAdsEvent() {
    IKeyValueStore& store = GetWorld().Store();
    const int total = ReadOwnedInt(store, InterstitialViewsKey, 0, 0, MaxStoredCount) +
                      ReadOwnedInt(store, RewardedViewsKey, 0, 0, MaxStoredCount);
    for (int milestone : Milestones) {
        // Equality, not "at least", ties a milestone to the start that reaches it: 6 interstitials
        // and 4 rewarded ads send "ads_viewed_10", and the 11th start sends nothing.
        if (total == milestone) {
            AttributionExtensions::FireAttributionEvent(
                GetWorld().Require<AnalyticsSdks>().Attribution(),
                "ads_viewed_" + std::to_string(milestone));
        }
    }
}

}  // namespace mr
