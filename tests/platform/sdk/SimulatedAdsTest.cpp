/*
 * Drives the simulated ad SDK through a World and compares the order of its callbacks with a
 * journal. Load and show calls only start something; the callbacks arrive while RunUntil steps
 * frames, so each test makes its calls, advances the clock and then takes the journal. The times
 * passed to RunUntil are absolute app times, so they must grow within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SimulatedAds.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;
constexpr const char* Unit = "00000000000000a1";

// The simulated SDK pumped by the world, with every callback written to a journal.
class SimulatedAdsTest : public testing::Test {
protected:
    SimulatedAdsTest() {
        auto sdk = std::make_unique<SimulatedAds>(world.GetTime());
        // Taken before the move below, which hands ownership to AdMediation and the world. The
        // pointer is good only as long as the world keeps that system.
        ads = sdk.get();
        world.AddSystem(std::make_unique<AdMediation>(world, std::move(sdk)));
        auto note = [this](std::string what) {
            // The trailing pack swallows whatever follows the unit, so one generic handler fits
            // callbacks with different argument lists.
            return [this, what](const std::string& unit, auto&&...) {
                journal.push_back(what + " " + unit);
            };
        };
        InterstitialCallbacks& i = ads->Interstitial;
        RewardedCallbacks& r = ads->Rewarded;
        listening += i.Loaded.Connect(note("InterLoaded"));
        listening += i.LoadFailed.Connect(note("InterLoadFailed"));
        listening += i.Displayed.Connect(note("InterDisplayed"));
        listening += i.Hidden.Connect(note("InterHidden"));
        listening += i.DisplayFailed.Connect(note("InterDisplayFailed"));
        listening += r.Loaded.Connect(note("RewardedLoaded"));
        listening += r.Displayed.Connect(note("RewardedDisplayed"));
        listening += r.RevenuePaid.Connect(note("RevenuePaid"));
        listening += r.RewardReceived.Connect(note("RewardReceived"));
        listening += r.Hidden.Connect(note("RewardedHidden"));
    }

    void RunUntil(double appTime) {
        // Steps whole frames and may overshoot by up to one. The small tolerance keeps rounding in
        // the summed 1/60 steps from adding a frame when the clock is a hair short of the target.
        while (world.GetTime().NowPrecise() + 1e-9 < appTime) {
            world.Frame(Frame60);
        }
    }
    // Empties the journal while returning it, so each check sees only the callbacks since the
    // previous one.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    World world;
    SimulatedAds* ads = nullptr;
    std::vector<std::string> journal;
    // Declared last and so destroyed first: the subscriptions end before the journal and the world
    // their handlers depend on.
    SubscriptionSet listening;
};

TEST_F(SimulatedAdsTest, LoadsCompleteOnTheWorldsClockAndOneAdPerUnitIsKept) {
    ads->LoadInterstitial(Unit);
    // A second load while the first is pending is logged in LoadCalls with Started false and
    // brings no second callback.
    ads->LoadInterstitial(Unit);
    EXPECT_TRUE(TakeJournal().empty());
    RunUntil(0.98);
    EXPECT_TRUE(TakeJournal().empty());
    RunUntil(1.0);
    EXPECT_EQ((std::vector<std::string>{"InterLoaded " + std::string(Unit)}), TakeJournal());
    EXPECT_TRUE(ads->IsInterstitialReady(Unit));
    EXPECT_FALSE(ads->IsRewardedAdReady(Unit));

    ads->LoadInterstitial(Unit);
    RunUntil(3.0);
    EXPECT_TRUE(TakeJournal().empty());
    ASSERT_EQ(3u, ads->LoadCalls().size());
    EXPECT_TRUE(ads->LoadCalls()[0].Started);
    EXPECT_FALSE(ads->LoadCalls()[1].Started);
    EXPECT_FALSE(ads->LoadCalls()[2].Started);

    ads->SetNoFill(true);
    ads->LoadRewardedAd(Unit);
    ads->LoadInterstitial("");
    RunUntil(4.1);
    EXPECT_FALSE(ads->IsRewardedAdReady(Unit));
    // The fixture does not listen to Rewarded.LoadFailed, so the unfilled rewarded load shows only
    // as not ready; the single entry belongs to the interstitial.
    EXPECT_EQ((std::vector<std::string>{"InterLoadFailed "}), TakeJournal());
}

TEST_F(SimulatedAdsTest, ShownAdsAreDisplayedThenClosedAndOnlyOneIsOnScreen) {
    ads->ShowInterstitial(Unit);
    RunUntil(0.1);
    EXPECT_EQ((std::vector<std::string>{"InterDisplayFailed " + std::string(Unit)}), TakeJournal());

    ads->LoadInterstitial(Unit);
    ads->LoadRewardedAd(Unit);
    RunUntil(1.1);
    TakeJournal();
    ads->ShowRewardedAd(Unit);
    // Even the display callback waits for a later frame; nothing is called from inside
    // ShowRewardedAd.
    EXPECT_TRUE(TakeJournal().empty());
    ads->ShowInterstitial(Unit);
    RunUntil(1.2);
    const std::string u(Unit);
    EXPECT_EQ((std::vector<std::string>{"RewardedDisplayed " + u, "RevenuePaid " + u,
                                        "InterDisplayFailed " + u}),
              TakeJournal());
    EXPECT_TRUE(ads->IsShowingAd());
    // The refused show must not use up the loaded interstitial, which is shown further down
    // without another load. Once displayed it is spent, and the last check finds it no longer
    // ready.
    EXPECT_TRUE(ads->IsInterstitialReady(Unit));

    RunUntil(6.2);
    EXPECT_EQ((std::vector<std::string>{"RewardReceived " + u, "RewardedHidden " + u}),
              TakeJournal());
    EXPECT_FALSE(ads->IsShowingAd());
    ads->ShowInterstitial(Unit);
    RunUntil(9.3);
    EXPECT_EQ((std::vector<std::string>{"InterDisplayed " + u, "InterHidden " + u}), TakeJournal());
    EXPECT_FALSE(ads->IsInterstitialReady(Unit));
}

TEST_F(SimulatedAdsTest, AThrowingHandlerIsLoggedAndTheOtherCallbacksStillCome) {
    // Held in a local so that the handler stays connected while the frames run. Its exception must
    // be caught per callback: the fixture's InterLoaded note and the later RewardedLoaded still
    // have to arrive.
    Subscription failing = ads->Interstitial.Loaded.Connect(
        [](const std::string&, const AdInfo&) { throw std::runtime_error("screen broke"); });
    ads->LoadInterstitial(Unit);
    ads->LoadRewardedAd(Unit);
    LogCapture log;
    EXPECT_NO_THROW(RunUntil(1.1));
    EXPECT_TRUE(log.Contains("ad SDK callback failed: screen broke"));
    const std::string u(Unit);
    EXPECT_EQ((std::vector<std::string>{"InterLoaded " + u, "RewardedLoaded " + u}), TakeJournal());
}

}  // namespace
}  // namespace mr
