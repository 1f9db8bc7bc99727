#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IAdsSdk.h"

namespace mr {

class Time;

struct SimulatedAdsOptions {
    float InitializeSeconds = 0.5f;
    // From a load request to its loaded or load-failed callback.
    float LoadSeconds = 1.0f;
    // How long a shown ad stays on screen before the viewer closes it.
    float InterstitialSeconds = 3.0f;
    float RewardedSeconds = 5.0f;
    AdReward Reward{"reward", 1};
};

// The stand-in ad mediation SDK of desktop and headless runs. It runs on the world's clock,
// never the wall clock, so a run is the same every time: a load completes `LoadSeconds` after
// its request, a shown ad is displayed on the next delivery and closed after its screen time.
// Every ad is filled unless a test asks for failures. A load for a unit that already holds a
// ready ad or has one loading starts nothing (no callback), as only one ad per unit is kept.
class SimulatedAds final : public IAdsSdk {
public:
    enum class AdKind { Interstitial, Rewarded };
    struct LoadCall {
        AdKind Kind = AdKind::Interstitial;
        std::string AdUnitId;
        double Time = 0.0;
        bool Started = false;  // false: ignored, the unit already had one ready or loading
    };
    struct Banner {
        BannerPosition Position = BannerPosition::BottomCenter;
        Color Background;
        bool Visible = false;
    };
    // The full-screen ad on screen: its kind, the app time it was shown and its screen time.
    struct OnScreenAd {
        AdKind Kind = AdKind::Interstitial;
        double ShownAt = 0.0;
        float Seconds = 0.0f;
    };

    // `clock` must outlive the SDK.
    explicit SimulatedAds(const Time& clock, SimulatedAdsOptions options = {});

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    bool IsShowingAd() const override { return _onScreen.has_value(); }

    void DeliverCallbacks(const ErrorHandler& onError) override;

    // --- controls for tests and scripted runs ---
    // The next `count` loads of that kind that start fail.
    void FailNextLoads(AdKind kind, int count) { _loadsToFail[Index(kind)] += count; }
    // While on, every load that starts fails (no fill).
    void SetNoFill(bool noFill) { _noFill = noFill; }
    // The next `count` shows of a ready ad fail to display; the ad is used up.
    void FailNextDisplays(int count) { _displaysToFail += count; }
    // Off: the viewer closes rewarded ads before the reward is earned.
    void SetRewardEarned(bool earned) { _rewardEarned = earned; }

    // --- what the game asked for ---
    const std::vector<LoadCall>& LoadCalls() const { return _loadCalls; }
    // Compare it, never print it: it is the build's secret.
    const std::string& SdkKey() const { return _sdkKey; }
    // Null for a banner never created.
    const Banner* FindBanner(const std::string& adUnitId) const;
    const std::optional<OnScreenAd>& OnScreen() const { return _onScreen; }
    // The banners being shown, in order of their ad unit ids.
    std::vector<Banner> VisibleBanners() const;

private:
    struct Unit {
        bool Loading = false;
        bool Ready = false;
    };
    struct Pending {
        double Due = 0.0;
        uint64_t Sequence = 0;
        std::function<void()> Raise;
    };

    static size_t Index(AdKind kind) { return kind == AdKind::Interstitial ? 0 : 1; }
    void Load(AdKind kind, const std::string& adUnitId);
    bool IsReady(AdKind kind, const std::string& adUnitId) const;
    void Show(AdKind kind, const std::string& adUnitId);
    void Queue(float delay, std::function<void()> raise);
    void RaiseLoadFailed(AdKind kind, const std::string& adUnitId, const AdError& error);
    void QueueDisplayFailed(AdKind kind, const std::string& adUnitId, AdError error);
    AdInfo InfoFor(const std::string& adUnitId) const;

    const Time& _clock;
    SimulatedAdsOptions _options;
    std::string _sdkKey;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::pair<AdKind, std::string>, Unit> _units;
    std::map<std::string, Banner> _banners;
    std::vector<LoadCall> _loadCalls;
    std::vector<Pending> _pending;
    uint64_t _nextSequence = 0;
    int _loadsToFail[2] = {0, 0};
    int _displaysToFail = 0;
    bool _noFill = false;
    bool _rewardEarned = true;
    std::optional<OnScreenAd> _onScreen;
};

}  // namespace mr
