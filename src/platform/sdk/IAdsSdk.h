#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/events/Event.h"
#include "platform/math/MathTypes.h"

namespace mr {

// What the mediation SDK tells about one ad. The game passes it on without reading it.
struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    double Revenue = 0.0;  // in the account's currency; 0 when the network gives none
};

// Why a load or a display failed.
struct AdError {
    int Code = 0;
    std::string Message;
};

// The reward a rewarded ad unit is set up to grant.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

enum class BannerPosition { TopCenter, Centered, BottomCenter };

// The callbacks of one full-screen ad kind, each with the ad unit id.
struct InterstitialCallbacks {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
};

struct RewardedCallbacks {
    Event<const std::string&, const AdInfo&> Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    Event<const std::string&, const AdInfo&> Displayed;
    Event<const std::string&, const AdInfo&> Clicked;
    Event<const std::string&, const AdInfo&> RevenuePaid;
    Event<const std::string&, const AdInfo&> Hidden;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Event<const std::string&, const AdReward&, const AdInfo&> RewardReceived;
};

// The ad mediation SDK as the game uses it: one key, initialisation, interstitial and rewarded
// ads loaded and shown by ad unit id, and a banner. Calls return at once; the outcome comes
// later through the callbacks, which are raised only inside `DeliverCallbacks`, on the main
// thread. A real SDK plugs in behind this.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    // The key is a secret of the build: implementations never log or echo it.
    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the initialisation; `Initialized` is raised when it is complete.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Whether an interstitial or rewarded ad covers the screen, from its show until its close:
    // the app is held beneath it, as a phone pauses an app under a full-screen ad.
    virtual bool IsShowingAd() const = 0;

    // Raises the callbacks that are due, in the order the SDK produced them. The host calls it
    // once a frame on the main thread; callbacks never run inside the other calls. What a
    // handler throws goes to `onError`, and the delivery goes on with the next callback.
    using ErrorHandler = std::function<void(std::exception_ptr error)>;
    virtual void DeliverCallbacks(const ErrorHandler& onError) = 0;

    Event<> Initialized;
    InterstitialCallbacks Interstitial;
    RewardedCallbacks Rewarded;
};

}  // namespace mr
