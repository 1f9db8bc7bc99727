/*
 * Runs ADSManager against a simulated ad SDK inside a real World, stepping the clock frame by
 * frame. The fixture writes settings and scenes to a data folder, Start registers the SDK, loads
 * the menu scene that creates the manager and connects a journal to its signals, and RunUntil
 * moves time on. The tests then compare the journal, the SDK's record of load calls, the key-value
 * store and the log with what should have happened by that second. Options and planned load
 * failures have to be set before Start, because the first loads go out while the menu scene loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Probes.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "services/ads/ADSManager.h"

namespace mr {
namespace {

using AdKind = SimulatedAds::AdKind;

constexpr float Frame60 = 1.0f / 60.0f;
// A delivery and a scheduled call each land on the first frame at or past their time.
constexpr double FrameSlack = 2.5 / 60.0;

// The settings check wants a key of 86 characters; the start-up test also searches the log for
// this text to show that the key is not printed.
const std::string Key(86, 'K');
constexpr const char* InterstitialId = "00000000000000a1";
constexpr const char* RewardedId = "00000000000000b2";
constexpr const char* BannerId = "00000000000000c3";

// Build index 0 holds the manager, 1 is the first level's scene (no cooldown), 2 another level
// whose scene carries a second manager, as a scene loaded again would.
class ADSManagerTest : public testing::Test {
protected:
    // The files have to exist before Start loads the menu. A test that needs other settings
    // overwrites ads.json in between.
    ADSManagerTest() {
        data.Write("settings/ads.json", Json{{"SdkKey", Key},
                                             {"InterstitialAdId", InterstitialId},
                                             {"RewardedAdId", RewardedId},
                                             {"BannerAdId", BannerId}}
                                            .dump());
        data.Write("scenes/Menu.json",
                   R"({"objects": [{"name": "Ads", "components": [{"type": "ADSManager"}]}]})");
        data.Write("scenes/First.json", R"({"objects": [{"name": "Track"}]})");
        // The delay of 5 differs from the 30 of the first manager, so a test can tell which of the
        // two survived.
        data.Write("scenes/Other.json", R"({"objects": [{"name": "Track"}, {"name": "Ads",
            "components": [{"type": "ADSManager", "intDelay": 5}]}]})");
        world.SetSceneList(
            SceneList({{"Menu", "Menu.json"}, {"First", "First.json"}, {"Other", "Other.json"}}));
    }

    // The world's simulated SDK, made with `options` on first use.
    SimulatedAds& Ads() {
        // The options are handed over on the first call, so a change made after it does not go
        // through here again. The world takes ownership of the SDK, and the raw pointer is kept
        // only to inspect and steer it.
        if (ads == nullptr) {
            auto sdk = std::make_unique<SimulatedAds>(world.GetTime(), options);
            ads = sdk.get();
            world.AddSystem(std::make_unique<AdMediation>(world, std::move(sdk)));
        }
        return *ads;
    }

    // Creates the manager with the menu scene at app time 0, then moves to `scene`.
    void Start(int scene) {
        // The SDK must be registered first, as the manager already asks for its ads and banner
        // while the menu scene loads.
        Ads();
        world.LoadSceneNow(0);
        manager = ADSManager::Instance();
        ASSERT_NE(nullptr, manager);
        if (scene != 0) {
            world.LoadSceneNow(scene);
        }
        // The handlers are connected after the scene loads, so a signal raised during loading is
        // not in the journal.
        auto note = [this](std::string what) { return [this, what] { journal.push_back(what); }; };
        auto noteWith = [this](std::string what) {
            return [this, what](const std::string& arg) { journal.push_back(what + " " + arg); };
        };
        listening += manager->InterstitialStart.Connect(noteWith("InterstitialStart"));
        listening += manager->RewardedStart.Connect(noteWith("RewardedStart"));
        listening += manager->AdHidden.Connect(note("AdHidden"));
        listening += manager->RewardGranted.Connect(note("RewardGranted"));
        listening += manager->RewardHidden.Connect(note("RewardHidden"));
        listening += manager->RewardAdLoaded.Connect(note("RewardAdLoaded"));
    }

    // Runs whole frames until the clock reaches appTime, and none if it is already there. The 1e-9
    // keeps rounding in the summed frame times from costing an extra frame.
    void RunUntil(double appTime) {
        while (world.GetTime().NowPrecise() + 1e-9 < appTime) {
            world.Frame(Frame60);
        }
    }
    double Now() const { return world.GetTime().NowPrecise(); }

    // Leaves out calls that the SDK recorded without starting a load, so the gaps between the
    // times are those between real loads.
    std::vector<double> StartedLoads(AdKind kind) const {
        std::vector<double> times;
        for (const auto& call : ads->LoadCalls()) {
            if (call.Kind == kind && call.Started) {
                times.push_back(call.Time);
            }
        }
        return times;
    }
    // The wait between each failed load's callback and the load that retries it.
    std::vector<double> RetryDelays(AdKind kind) const {
        std::vector<double> loads = StartedLoads(kind);
        std::vector<double> delays;
        for (size_t i = 1; i < loads.size(); ++i) {
            // A load's callback comes LoadSeconds after its start, so that part is taken off the
            // gap: loads at 0 s and 3 s with 1 s loads give a delay of 2 s. After a load that
            // succeeded, the gap is not a retry delay.
            delays.push_back(loads[i] - loads[i - 1] - options.LoadSeconds);
        }
        return delays;
    }
    // Hands over the journal and leaves it empty, so each check sees only what was raised since
    // the one before.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Members are destroyed in reverse order: the subscriptions go first, then the world, and only
    // then the store that the world was given a pointer to.
    test::TempDataFolder data;
    MemoryKeyValueStore store;
    World world{WorldOptions{&store, 1}};
    SimulatedAdsOptions options;  // 1 s loads, 3 s interstitials, 5 s rewarded ads
    SimulatedAds* ads = nullptr;  // owned by the world's ad mediation
    ADSManager* manager = nullptr;
    std::vector<std::string> journal;
    SubscriptionSet listening;
};

TEST_F(ADSManagerTest, StartUpLoadsBothKindsAndShowsAWhiteBannerAtTheBottom) {
    LogCapture log;
    Start(0);
    EXPECT_EQ(Key, ads->SdkKey());
    EXPECT_EQ(1u, StartedLoads(AdKind::Interstitial).size());
    EXPECT_EQ(1u, StartedLoads(AdKind::Rewarded).size());
    EXPECT_EQ(InterstitialId, ads->LoadCalls().at(0).AdUnitId);
    EXPECT_EQ(RewardedId, ads->LoadCalls().at(1).AdUnitId);
    const SimulatedAds::Banner* banner = ads->FindBanner(BannerId);
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(BannerPosition::BottomCenter, banner->Position);
    EXPECT_EQ((Color{1.0f, 1.0f, 1.0f, 1.0f}), banner->Background);
    EXPECT_TRUE(banner->Visible);
    manager->HideBanner();
    EXPECT_FALSE(ads->FindBanner(BannerId)->Visible);

    RunUntil(1.1);
    EXPECT_TRUE(ads->IsInitialized());
    // The two kinds report differently: a rewarded load raises a signal, while an interstitial
    // load only writes the one log line checked below.
    EXPECT_EQ((std::vector<std::string>{"RewardAdLoaded"}), TakeJournal());
    EXPECT_TRUE(manager->IsRewardedReady());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ("!!! InterLoaded", log.Lines()[0].Text);
    EXPECT_EQ(Log::Level::Debug, log.Lines()[0].Level);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(std::string::npos, line.Text.find(Key));
    }
}

TEST_F(ADSManagerTest, StoredCloseTimeOfTheLastLaunchIsZeroedAndTheCooldownCountsFromTheStart) {
    store.SetFloat("lastIntTime", 50.0f);
    Start(0);
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_EQ(0.0f, store.GetFloat("lastIntTime", -1.0f));
    EXPECT_EQ(0.0f, manager->lastIntTime);

    // Without a stored value nothing is written at start.
    store.DeleteKey("lastIntTime");
    world.LoadSceneNow(0);
    EXPECT_FALSE(store.HasKey("lastIntTime"));
}

TEST_F(ADSManagerTest, OffTheFirstLevelTheFirstThirtySecondsAreRefusedAtOnce) {
    Start(2);
    RunUntil(2.0);
    ASSERT_TRUE(ads->IsInterstitialReady(InterstitialId));
    TakeJournal();

    // A refusal returns false and raises AdHidden within the call itself, with no frame in
    // between.
    EXPECT_FALSE(manager->ShowInterstitial("VictoryScreen"));
    EXPECT_EQ((std::vector<std::string>{"AdHidden"}), TakeJournal());
    RunUntil(29.9);
    EXPECT_FALSE(manager->ShowInterstitial("VictoryScreen"));
    EXPECT_EQ((std::vector<std::string>{"AdHidden"}), TakeJournal());
    EXPECT_FALSE(ads->IsShowingAd());

    RunUntil(30.0);
    EXPECT_TRUE(manager->ShowInterstitial("VictoryScreen"));
    EXPECT_EQ((std::vector<std::string>{"InterstitialStart VictoryScreen"}), TakeJournal());
    // Starting an ad stamps lastIntTime, and closing it stamps the time again, as the cooldown
    // test shows.
    EXPECT_FLOAT_EQ(static_cast<float>(Now()), manager->lastIntTime);
}

TEST_F(ADSManagerTest, TheFirstLevelShowsEveryReadyInterstitialWhateverTheCooldown) {
    LogCapture log;
    Start(1);
    RunUntil(1.5);
    TakeJournal();
    EXPECT_TRUE(manager->ShowInterstitial("Victory"));
    // Displayed on the next delivery, which starts the next load; closed 3 s later.
    RunUntil(1.6);
    EXPECT_EQ(2u, StartedLoads(AdKind::Interstitial).size());
    RunUntil(4.6);
    EXPECT_EQ((std::vector<std::string>{"InterstitialStart Victory", "AdHidden"}), TakeJournal());
    EXPECT_TRUE(log.Contains("!!!!! InterDisplayed"));
    EXPECT_TRUE(log.Contains("!!! InterHidden"));

    // Ready again a second after the display; shown again well inside the cooldown.
    EXPECT_TRUE(manager->ShowInterstitial("Victory"));
    // The ad closed at about 4.5 s, so the 30 s cooldown would have refused this until about 34.5
    // s.
    EXPECT_EQ((std::vector<std::string>{"InterstitialStart Victory"}), TakeJournal());
}

TEST_F(ADSManagerTest, CooldownRunsFromTheCloseNotFromTheStart) {
    // A long ad separates the two readings of the rule: shown at 30 s and closed at 40 s, it
    // blocks the next one until 70 s, not 60 s.
    options.InterstitialSeconds = 10.0f;
    Start(2);
    RunUntil(30.0);
    TakeJournal();
    ASSERT_TRUE(manager->ShowInterstitial("Victory"));
    RunUntil(40.1);
    EXPECT_EQ((std::vector<std::string>{"InterstitialStart Victory", "AdHidden"}), TakeJournal());
    const float closed = manager->lastIntTime;
    EXPECT_NEAR(40.0, closed, FrameSlack);
    EXPECT_EQ(closed, store.GetFloat("lastIntTime"));

    // 30 s after the start but not after the close.
    RunUntil(closed + 29.9);
    EXPECT_FALSE(manager->ShowInterstitial("Victory"));
    EXPECT_EQ((std::vector<std::string>{"AdHidden"}), TakeJournal());
    RunUntil(closed + 30.0);
    EXPECT_TRUE(manager->ShowInterstitial("Victory"));
}

TEST_F(ADSManagerTest, WithoutAReadyInterstitialTheRequestIsRefusedEvenOnTheFirstLevel) {
    // The first load finishes at 5 s, so nothing is ready at 1 s and the first level's freedom
    // from the cooldown does not help.
    options.LoadSeconds = 5.0f;
    Start(1);
    RunUntil(1.0);
    EXPECT_FALSE(manager->ShowInterstitial("Victory"));
    EXPECT_EQ((std::vector<std::string>{"AdHidden"}), TakeJournal());
    // A refusal leaves the cooldown's starting point alone.
    EXPECT_EQ(0.0f, manager->lastIntTime);
    RunUntil(2.0);
    EXPECT_FALSE(ads->IsShowingAd());
}

TEST_F(ADSManagerTest, DisplayFailureReloadsAtOnceAndRaisesNothing) {
    LogCapture log;
    Start(1);
    RunUntil(1.5);
    TakeJournal();
    ads->FailNextDisplays(1);
    // The request still counts as accepted, since the failure only arrives with a later delivery.
    // Listeners therefore get InterstitialStart with no AdHidden after it.
    EXPECT_TRUE(manager->ShowInterstitial("Victory"));
    RunUntil(1.6);
    EXPECT_TRUE(log.Contains("!!! InterFailedToDisplay"));
    EXPECT_EQ(2u, StartedLoads(AdKind::Interstitial).size());
    RunUntil(10.0);
    EXPECT_EQ((std::vector<std::string>{"InterstitialStart Victory"}), TakeJournal());

    ads->FailNextDisplays(1);
    EXPECT_TRUE(manager->ShowRewarded("double"));
    RunUntil(10.1);
    EXPECT_EQ(2u, StartedLoads(AdKind::Rewarded).size());
    RunUntil(20.0);
    // The second entry comes from the reload at about 11 s, not from the failed ad.
    EXPECT_EQ((std::vector<std::string>{"RewardedStart double", "RewardAdLoaded"}), TakeJournal());
}

TEST_F(ADSManagerTest, RewardedLoadDuringAPendingInterstitialRetryResetsTheCounterNotTheRetry) {
    // Planned before Start, because the first of the two failures must hit the load that Start
    // sets off.
    Ads().FailNextLoads(AdKind::Interstitial, 2);
    Start(0);
    // At 1 s the interstitial fails (retry due at 3 s), then the rewarded ad loads.
    RunUntil(1.1);
    // Both kinds share one counter: the interstitial's failure raised it, and the rewarded ad's
    // success in the same second cleared it.
    EXPECT_EQ(0, manager->retryAttempt);
    RunUntil(3.5);
    std::vector<double> loads = StartedLoads(AdKind::Interstitial);
    ASSERT_EQ(2u, loads.size());
    EXPECT_NEAR(3.0, loads[1], FrameSlack);
    // Its failure is the first in a row again: retried 2 s later, not 4.
    RunUntil(6.5);
    std::vector<double> delays = RetryDelays(AdKind::Interstitial);
    // Loads start at 0, 3 and 6 s. Had the count not been cleared, the second wait would be 4 s
    // and the third load would start at 8 s, after this point.
    ASSERT_EQ(2u, delays.size());
    EXPECT_NEAR(2.0, delays[0], FrameSlack);
    EXPECT_NEAR(2.0, delays[1], FrameSlack);
}

TEST_F(ADSManagerTest, FailedLoadsBackOffToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
    LogCapture log;
    // The first failure comes with the rewarded ad's load, which resets the count; the next
    // seven in a row are the run measured.
    Ads().FailNextLoads(AdKind::Interstitial, 8);
    Start(0);
    RunUntil(250.0);
    // The waits double from 2 s and stop growing at 64 s. They add up to 192 s, and eight failed
    // loads of 1 s bring the ninth load to about 200 s, well before 250 s.
    const std::vector<double> expected{2, 2, 4, 8, 16, 32, 64, 64};
    std::vector<double> delays = RetryDelays(AdKind::Interstitial);
    ASSERT_EQ(expected.size(), delays.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], delays[i], FrameSlack) << "retry " << i;
    }
    EXPECT_EQ(0, manager->retryAttempt);
    EXPECT_TRUE(ads->IsInterstitialReady(InterstitialId));
    EXPECT_TRUE(log.Contains("!!! InterLoadedFailed"));

    // The interstitial's success reset the shared count: a rewarded failure retries after 2 s.
    ads->FailNextLoads(AdKind::Rewarded, 1);
    ASSERT_TRUE(manager->ShowRewarded("double"));
    // The next rewarded load starts when the ad closes after 5 s, fails 1 s later and is retried 2
    // s after that, so the retry falls at about 8 s of these 9.
    RunUntil(Now() + options.RewardedSeconds + options.LoadSeconds + 3.0);
    std::vector<double> rewarded = RetryDelays(AdKind::Rewarded);
    ASSERT_EQ(2u, rewarded.size());
    // The first gap is the ad on screen; the second is the retry.
    EXPECT_NEAR(2.0, rewarded[1], FrameSlack);
}

TEST_F(ADSManagerTest, RewardedFlowGrantsThenClosesThenLoadsTheNext) {
    LogCapture log;
    Start(1);
    EXPECT_FALSE(manager->IsRewardedReady());
    EXPECT_FALSE(manager->ShowRewarded("double"));
    RunUntil(1.5);
    EXPECT_EQ((std::vector<std::string>{"RewardAdLoaded"}), TakeJournal());

    EXPECT_TRUE(manager->ShowRewarded("double"));
    EXPECT_EQ((std::vector<std::string>{"RewardedStart double"}), TakeJournal());
    EXPECT_FALSE(manager->IsRewardedReady());
    // An ad already on screen blocks a second request. A refused rewarded request raises no
    // signal, unlike a refused interstitial.
    EXPECT_FALSE(manager->ShowRewarded("double"));
    EXPECT_TRUE(TakeJournal().empty());

    // Shown at 1.5 s, the 5 s ad ends at about 6.5 s; the next load starts at the close and is
    // done a second later. The reward has to come before RewardHidden.
    RunUntil(6.6);
    EXPECT_EQ((std::vector<std::string>{"RewardGranted", "RewardHidden"}), TakeJournal());
    EXPECT_TRUE(log.Contains("!!!!! OnRewardedAdReceivedRewardEvent"));
    RunUntil(7.7);
    EXPECT_EQ((std::vector<std::string>{"RewardAdLoaded"}), TakeJournal());
    EXPECT_TRUE(manager->IsRewardedReady());

    // A viewer who closes early gets no reward; the next ad still loads.
    ads->SetRewardEarned(false);
    EXPECT_TRUE(manager->ShowRewarded("double"));
    // Shown at about 7.7 s, closed at 12.7 s and reloaded by 13.7 s, so 14 s covers the whole
    // round.
    RunUntil(14.0);
    EXPECT_EQ((std::vector<std::string>{"RewardedStart double", "RewardHidden", "RewardAdLoaded"}),
              TakeJournal());
}

TEST_F(ADSManagerTest, OneManagerForTheAppAcrossSceneLoadsWithItsRetries) {
    Ads().FailNextLoads(AdKind::Rewarded, 1);
    Start(0);
    const size_t loadCalls = ads->LoadCalls().size();
    world.LoadSceneNow(2);
    world.Frame(Frame60);
    // The other scene's manager removed itself without starting anything.
    EXPECT_EQ(manager, ADSManager::Instance());
    // 30 rather than the other scene's 5 shows that the first manager stayed and took nothing over
    // from the second.
    EXPECT_EQ(30.0f, manager->intDelay);
    EXPECT_EQ(1u, world.FindAll<ADSManager>(true).size());
    EXPECT_EQ(loadCalls, ads->LoadCalls().size());

    // The rewarded load fails at 1 s; its retry at 3 s outlives the next scene load.
    RunUntil(1.1);
    // This scene load falls between the failure at 1 s and the retry due at 3 s, so a retry tied
    // to the scene would be lost here.
    world.LoadSceneNow(1);
    RunUntil(3.5);
    EXPECT_EQ(manager, ADSManager::Instance());
    std::vector<double> loads = StartedLoads(AdKind::Rewarded);
    ASSERT_EQ(2u, loads.size());
    EXPECT_NEAR(3.0, loads[1], FrameSlack);
}

TEST_F(ADSManagerTest, WithBadSettingsTheManagerStartsNothingAndRefusesEveryRequest) {
    // Replaces the good settings before Start reads them; the key is too short and the ad ids are
    // absent.
    data.Write("settings/ads.json", R"({"SdkKey": "short"})");
    LogCapture log;
    Start(1);
    EXPECT_TRUE(log.Contains("SdkKey must be 86"));
    EXPECT_TRUE(ads->LoadCalls().empty());
    EXPECT_EQ(nullptr, ads->FindBanner(BannerId));
    RunUntil(2.0);
    // The first level has no cooldown, so this refusal cannot come from the 30 s rule.
    EXPECT_FALSE(manager->ShowInterstitial("Victory"));
    EXPECT_FALSE(manager->ShowRewarded("double"));
    // The single entry belongs to the interstitial; the rewarded refusal stays silent.
    EXPECT_EQ((std::vector<std::string>{"AdHidden"}), TakeJournal());
}

}  // namespace
}  // namespace mr
