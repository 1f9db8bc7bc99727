/*
 * Runs ads through the SDK's callbacks. OnAwake loads the settings, starts the SDK, subscribes and
 * asks for the first ads; from then on the callbacks ask for the next ones, and failed loads go
 * through RetryLater, which schedules a load by its operation name. The show methods check that an
 * ad is ready, raise the start event and call the SDK, and the close comes back through the Hidden
 * callbacks. The cooldown rests on lastIntTime, which both ShowInterstitial and the interstitial's
 * Hidden callback set.
 */
#include "services/ads/ADSManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/sdk/AdMediation.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/storage/IKeyValueStore.h"
#include "platform/storage/StoredValues.h"

namespace mr {
namespace {

constexpr const char* LastIntTimeKey = "lastIntTime";
// The first level's scene shows an interstitial whenever one is ready.
constexpr int CooldownFreeSceneIndex = 1;
// Caps the retry delay at 2 to the power 6, which is 64.
constexpr int LongestBackOffExponent = 6;

}  // namespace

MR_REGISTER_COMPONENT(ADSManager);

void ADSManager::Fields(FieldVisitor& v) {
    SingletonComponent::Fields(v);
    v("intDelay", intDelay);
}

void ADSManager::Operations(OperationTable& table) {
    // These names are the strings the load failure callbacks pass to RetryLater, so a rename has
    // to be made in both places.
    table.Add("LoadInterstitial", [this] { LoadInterstitial(); });
    table.Add("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

float ADSManager::RetryDelay(int failures) {
    // Doubles with each failure: 1 gives 2, 3 gives 8, and 6 or more stay at 64. A count of 0 or
    // below gives 1.
    return std::ldexp(1.0f, std::clamp(failures, 0, LongestBackOffExponent));
}

IAdsSdk& ADSManager::Sdk() {
    return GetWorld().Require<AdMediation>().Sdk();
}

void ADSManager::OnAwake() {
    // Settings first: with bad settings the manager refuses every request instead of
    // talking to the SDK with empty ids.
    _settings = AdsSettings::Load();

    // The stored value never survives a launch: the cooldown counts from the app's start.
    World& world = GetWorld();
    if (world.HasStore()) {
        IKeyValueStore& store = world.Store();
        if (store.HasKey(LastIntTimeKey)) {
            // Read first, so a value of the wrong type is kept aside before it is reset.
            ReadOwnedFloat(store, LastIntTimeKey, 0.0f);
            store.SetFloat(LastIntTimeKey, 0.0f);
        }
        // This reads 0 after the reset or when nothing was stored, so with the default intDelay
        // interstitials outside the first level's scene are refused until app time 30.
        lastIntTime = store.GetFloat(LastIntTimeKey, 0.0f);
    }

    // Nothing waits for the initialisation to complete: loads are asked for at once.
    IAdsSdk& sdk = Sdk();
    sdk.SetSdkKey(_settings.SdkKey);
    sdk.InitializeSdk();

    // Each kind is subscribed before its first load is requested, so a result reported during the
    // load call is not missed.
    ListenToInterstitials(sdk);
    LoadInterstitial();
    ListenToRewardedAds(sdk);
    LoadRewardedAd();

    sdk.CreateBanner(_settings.BannerAdId, BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(_settings.BannerAdId, Color{1.0f, 1.0f, 1.0f, 1.0f});
    ShowBanner();
}

void ADSManager::ListenToInterstitials(IAdsSdk& sdk) {
    InterstitialCallbacks& calls = sdk.Interstitial;
    _sdkCallbacks += calls.Loaded.Connect(this, [this](const std::string&, const AdInfo&) {
        Log::Debug("!!! InterLoaded");
        retryAttempt = 0;
    });
    _sdkCallbacks += calls.LoadFailed.Connect(this, [this](const std::string&, const AdError&) {
        Log::Debug("!!! InterLoadedFailed");
        RetryLater("LoadInterstitial");
    });
    _sdkCallbacks += calls.Displayed.Connect(this, [this](const std::string&, const AdInfo&) {
        Log::Debug("!!!!! InterDisplayed");
        // The next ad is requested while this one is still on screen; Hidden asks again.
        LoadInterstitial();
    });
    _sdkCallbacks += calls.DisplayFailed.Connect(
        this, [this](const std::string&, const AdError&, const AdInfo&) {
            Log::Debug("!!! InterFailedToDisplay");
            LoadInterstitial();
        });
    _sdkCallbacks += calls.Hidden.Connect(this, [this](const std::string&, const AdInfo&) {
        Log::Debug("!!! InterHidden");
        LoadInterstitial();
        // Moves the cooldown from the ad's start to its close: started at 40 and closed at 60, the
        // next is allowed from 90 with the default delay. It is set before AdHidden is raised, so
        // a listener that asks for another ad at once meets the new time.
        lastIntTime = GetWorld().GetTime().Now();
        if (GetWorld().HasStore()) {
            GetWorld().Store().SetFloat(LastIntTimeKey, lastIntTime);
        }
        AdHidden.Raise();
    });
}

void ADSManager::ListenToRewardedAds(IAdsSdk& sdk) {
    RewardedCallbacks& calls = sdk.Rewarded;
    _sdkCallbacks += calls.Loaded.Connect(this, [this](const std::string&, const AdInfo&) {
        RewardAdLoaded.Raise();
        retryAttempt = 0;
    });
    _sdkCallbacks += calls.LoadFailed.Connect(
        this, [this](const std::string&, const AdError&) { RetryLater("LoadRewardedAd"); });
    _sdkCallbacks += calls.DisplayFailed.Connect(
        this, [this](const std::string&, const AdError&, const AdInfo&) { LoadRewardedAd(); });
    _sdkCallbacks += calls.Hidden.Connect(this, [this](const std::string&, const AdInfo&) {
        RewardHidden.Raise();
        LoadRewardedAd();
    });
    // RewardGranted is raised from this callback alone; closing the ad raises only RewardHidden.
    _sdkCallbacks += calls.RewardReceived.Connect(
        this, [this](const std::string&, const AdReward&, const AdInfo&) {
            Log::Debug("!!!!! OnRewardedAdReceivedRewardEvent");
            RewardGranted.Raise();
        });
}

void ADSManager::RetryLater(std::string_view operation) {
    // Counted before the delay is taken, so the first retry waits 2, not 1. One failure of each
    // kind in a row gives 2 and then 4.
    ++retryAttempt;
    Invoke(operation, RetryDelay(retryAttempt));
}

bool ADSManager::ShowInterstitial(const std::string& from) {
    const float now = GetWorld().GetTime().Now();
    // An ad must be ready in every scene; the first level's scene skips only the time check. With
    // the last ad at 40 and a delay of 30, a request at 69 is refused and one at 70 passes.
    const bool allowed =
        Sdk().IsInterstitialReady(_settings.InterstitialAdId) &&
        (GetWorld().ActiveSceneIndex() == CooldownFreeSceneIndex || now >= lastIntTime + intDelay);
    if (!allowed) {
        AdHidden.Raise();
        return false;
    }
    lastIntTime = now;
    InterstitialStart.Raise(from);
    Sdk().ShowInterstitial(_settings.InterstitialAdId);
    return true;
}

bool ADSManager::ShowRewarded(const std::string& placement) {
    if (!IsRewardedReady()) {
        return false;
    }
    // Raised only after the ready check, so listeners that count ad starts, such as AdEvents, do
    // not count refused requests.
    RewardedStart.Raise(placement);
    Sdk().ShowRewardedAd(_settings.RewardedAdId);
    return true;
}

bool ADSManager::IsRewardedReady() {
    return Sdk().IsRewardedAdReady(_settings.RewardedAdId);
}

void ADSManager::LoadInterstitial() {
    Sdk().LoadInterstitial(_settings.InterstitialAdId);
}

void ADSManager::LoadRewardedAd() {
    Sdk().LoadRewardedAd(_settings.RewardedAdId);
}

void ADSManager::ShowBanner() {
    Sdk().ShowBanner(_settings.BannerAdId);
}

void ADSManager::HideBanner() {
    Sdk().HideBanner(_settings.BannerAdId);
}

}  // namespace mr
