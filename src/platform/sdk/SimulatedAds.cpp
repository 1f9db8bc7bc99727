/*
 * Simulates ad loading, showing and banners on the game clock. Load, show and initialize requests
 * change state at once but raise no event themselves: they queue a callback with a due time, and
 * DeliverCallbacks raises those that are due. The caller therefore has to keep calling
 * DeliverCallbacks, or loads never finish and a shown ad never leaves the screen. Interstitial and
 * rewarded ads share the same load and show paths, told apart by AdKind, while banners are plain
 * stored state without callbacks.
 */
#include "platform/sdk/SimulatedAds.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Time.h"

namespace mr {
namespace {

// The error codes the simulation reports.
constexpr int NoFill = 204;
constexpr int InvalidAdUnit = 400;
constexpr int NotReady = 1;
constexpr int AlreadyShowing = 2;
constexpr int DisplayError = 3;

}  // namespace

SimulatedAds::SimulatedAds(const Time& clock, SimulatedAdsOptions options)
    : _clock(clock), _options(std::move(options)) {}

// Repeated calls, while starting or afterwards, do nothing, so Initialized is raised once.
void SimulatedAds::InitializeSdk() {
    if (_initialized || _initializing) {
        return;
    }
    _initializing = true;
    Queue(_options.InitializeSeconds, [this] {
        // The flags change before the event, so a handler already sees IsInitialized return true.
        _initializing = false;
        _initialized = true;
        Initialized.Raise();
    });
}

void SimulatedAds::LoadInterstitial(const std::string& adUnitId) {
    Load(AdKind::Interstitial, adUnitId);
}

bool SimulatedAds::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdKind::Interstitial, adUnitId);
}

void SimulatedAds::ShowInterstitial(const std::string& adUnitId) {
    Show(AdKind::Interstitial, adUnitId);
}

void SimulatedAds::LoadRewardedAd(const std::string& adUnitId) {
    Load(AdKind::Rewarded, adUnitId);
}

bool SimulatedAds::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdKind::Rewarded, adUnitId);
}

void SimulatedAds::ShowRewardedAd(const std::string& adUnitId) {
    Show(AdKind::Rewarded, adUnitId);
}

// A new banner starts hidden. Creating an existing one again only moves it: its colour and
// visibility stay as they were. The other banner calls ignore ids that were never created.
void SimulatedAds::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Banner& banner = _banners[adUnitId];
    banner.Position = position;
}

void SimulatedAds::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = _banners.find(adUnitId);
    if (it != _banners.end()) {
        it->second.Background = color;
    }
}

void SimulatedAds::ShowBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it != _banners.end()) {
        it->second.Visible = true;
    }
}

void SimulatedAds::HideBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it != _banners.end()) {
        it->second.Visible = false;
    }
}

// Banners are never erased and map entries do not move, so the pointer stays valid for the life of
// the SDK and shows later changes.
const SimulatedAds::Banner* SimulatedAds::FindBanner(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it == _banners.end() ? nullptr : &it->second;
}

void SimulatedAds::DeliverCallbacks(const ErrorHandler& onError) {
    // Only what is due now and was queued before this delivery: a callback's handler that
    // asks for more (a reload after a close) hears back on a later delivery.
    const double now = _clock.NowPrecise();
    // The due callbacks leave the queue before the first one runs, because a handler may call
    // Queue, and growing _pending would invalidate iterators into it. The partition puts entries
    // still waiting first; the 1e-9 lets a due time that rounding put just past now count as
    // reached.
    std::vector<Pending> due;
    auto split = std::stable_partition(_pending.begin(), _pending.end(),
                                       [&](const Pending& p) { return p.Due > now + 1e-9; });
    std::move(split, _pending.end(), std::back_inserter(due));
    _pending.erase(split, _pending.end());
    // Callbacks run by due time, not by request order; equal times fall back to the order of
    // queueing.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.Due != b.Due ? a.Due < b.Due : a.Sequence < b.Sequence;
    });
    for (Pending& p : due) {
        // Each callback has its own try, so one that throws is reported and the rest still run.
        try {
            p.Raise();
        } catch (...) {
            onError(std::current_exception());
        }
    }
}

void SimulatedAds::Load(AdKind kind, const std::string& adUnitId) {
    LoadCall call{kind, adUnitId, _clock.NowPrecise(), false};
    if (adUnitId.empty()) {
        // An empty id is logged with Started false and takes up no unit, yet it does get a
        // load-failed callback.
        _loadCalls.push_back(call);
        Queue(_options.LoadSeconds, [this, kind] {
            RaiseLoadFailed(kind, "", {InvalidAdUnit, "No ad unit id given"});
        });
        return;
    }
    Unit& unit = _units[{kind, adUnitId}];
    call.Started = !unit.Loading && !unit.Ready;
    _loadCalls.push_back(call);
    if (!call.Started) {
        return;
    }
    unit.Loading = true;
    // The outcome is fixed at the request, not at delivery. While no-fill is on, the counter is
    // left alone: after FailNextLoads with 2 and three no-fill loads, two failures are still to
    // come.
    int& toFail = _loadsToFail[Index(kind)];
    const bool fails = _noFill || toFail > 0;
    if (!_noFill && toFail > 0) {
        --toFail;
    }
    Queue(_options.LoadSeconds, [this, kind, adUnitId, fails] {
        Unit& loaded = _units[{kind, adUnitId}];
        // Cleared before raising, so a load-failed handler can request the same unit again at
        // once.
        loaded.Loading = false;
        if (fails) {
            RaiseLoadFailed(kind, adUnitId, {NoFill, "No fill"});
            return;
        }
        loaded.Ready = true;
        if (kind == AdKind::Interstitial) {
            Interstitial.Loaded.Raise(adUnitId, InfoFor(adUnitId));
        } else {
            Rewarded.Loaded.Raise(adUnitId, InfoFor(adUnitId));
        }
    });
}

bool SimulatedAds::IsReady(AdKind kind, const std::string& adUnitId) const {
    auto it = _units.find({kind, adUnitId});
    return it != _units.end() && it->second.Ready;
}

void SimulatedAds::Show(AdKind kind, const std::string& adUnitId) {
    if (!IsReady(kind, adUnitId)) {
        QueueDisplayFailed(kind, adUnitId, {NotReady, "No ad ready to show"});
        return;
    }
    // One full-screen ad at a time, across both kinds. The refused ad stays ready, as the check
    // comes before Ready is cleared.
    if (_onScreen) {
        QueueDisplayFailed(kind, adUnitId, {AlreadyShowing, "Another ad is on screen"});
        return;
    }
    _units[{kind, adUnitId}].Ready = false;
    if (_displaysToFail > 0) {
        --_displaysToFail;
        QueueDisplayFailed(kind, adUnitId, {DisplayError, "The ad could not be displayed"});
        return;
    }
    const float seconds =
        kind == AdKind::Interstitial ? _options.InterstitialSeconds : _options.RewardedSeconds;
    // Set at once, before Displayed is delivered, so a second show in the same frame is refused.
    // With the default 5 seconds, a rewarded ad shown at 10.0 is closed by the first delivery from
    // 15.0 on, and IsShowingAd stays true until then.
    _onScreen = OnScreenAd{kind, _clock.NowPrecise(), seconds};
    AdInfo info = InfoFor(adUnitId);
    if (kind == AdKind::Interstitial) {
        Queue(0.0f, [this, adUnitId, info] { Interstitial.Displayed.Raise(adUnitId, info); });
        Queue(seconds, [this, adUnitId, info] {
            _onScreen.reset();
            Interstitial.Hidden.Raise(adUnitId, info);
        });
        return;
    }
    Queue(0.0f, [this, adUnitId, info] {
        Rewarded.Displayed.Raise(adUnitId, info);
        Rewarded.RevenuePaid.Raise(adUnitId, info);
    });
    // Captured now, so SetRewardEarned affects later shows but not the ad already on screen.
    const bool earned = _rewardEarned;
    Queue(seconds, [this, adUnitId, info, earned] {
        // Cleared before the events, so a handler can show the next ad. The reward comes before
        // Hidden.
        _onScreen.reset();
        if (earned) {
            Rewarded.RewardReceived.Raise(adUnitId, _options.Reward, info);
        }
        Rewarded.Hidden.Raise(adUnitId, info);
    });
}

// Negative delays count as zero. Even a zero delay waits for a delivery, so no handler runs inside
// the call that caused it.
void SimulatedAds::Queue(float delay, std::function<void()> raise) {
    _pending.push_back(
        {_clock.NowPrecise() + std::max(0.0f, delay), _nextSequence++, std::move(raise)});
}

void SimulatedAds::RaiseLoadFailed(AdKind kind, const std::string& adUnitId, const AdError& error) {
    if (kind == AdKind::Interstitial) {
        Interstitial.LoadFailed.Raise(adUnitId, error);
    } else {
        Rewarded.LoadFailed.Raise(adUnitId, error);
    }
}

void SimulatedAds::QueueDisplayFailed(AdKind kind, const std::string& adUnitId, AdError error) {
    AdInfo info = InfoFor(adUnitId);
    Queue(0.0f, [this, kind, adUnitId, error, info] {
        if (kind == AdKind::Interstitial) {
            Interstitial.DisplayFailed.Raise(adUnitId, error, info);
        } else {
            Rewarded.DisplayFailed.Raise(adUnitId, error, info);
        }
    });
}

std::vector<SimulatedAds::Banner> SimulatedAds::VisibleBanners() const {
    std::vector<Banner> visible;
    for (const auto& [id, banner] : _banners) {
        if (banner.Visible) {
            visible.push_back(banner);
        }
    }
    return visible;
}

AdInfo SimulatedAds::InfoFor(const std::string& adUnitId) const {
    return AdInfo{adUnitId, "Simulated", 0.0};
}

}  // namespace mr
