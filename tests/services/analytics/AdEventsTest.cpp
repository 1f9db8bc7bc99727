/*
 * Raises ad starts on the manager, or shows ads and the unlock screen, and compares what the ad
 * events component sends to the SDKs and writes to the store. An ad start goes to product
 * analytics and app metrics and raises the stored count for its kind. The sum of both counts
 * decides whether an attribution milestone follows. Tests note the record count first, so that the
 * records of the launch stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsRig.h"
#include "services/ads/ADSManager.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {
namespace {

using test::AnalyticsRig;
using Lines = std::vector<std::string>;

// A level scene with the ad manager (as the boot scene keeps it), the ad events and a
// monster unlock screen.
class AdEventsTest : public testing::Test {
protected:
    AdEventsTest()
        : rig(R"(, {"name": "Ads", "components": [{"type": "ADSManager"}]},
                 {"name": "Unlock", "components": [{"type": "CanvasGroup"},
                                                   {"type": "CanvasGroupElement"}]},
                 {"name": "AdEvents", "components": [
                     {"type": "AdEvents", "_monsterUnlockScreen": "Unlock"}]})") {
        rig.Launch({2024, 3, 5});
    }
    ADSManager& Manager() { return *ADSManager::Instance(); }

    AnalyticsRig rig;
};

TEST_F(AdEventsTest, EveryStartIsReportedAndCountedAndMilestonesFollowTheirAd) {
    // Stored counts before the start, the kind started, and what follows.
    struct Case {
        int Interstitials, Rewarded;
        bool Interstitial;
        Lines Expected;
    };
    const Lines interstitial{R"(product event InterstitialStart {"screen":"Victory"})",
                             R"(metrics event InterstitialStart {"screen":"Victory"})"};
    const Lines rewarded{R"(product event RewardStart {"placement":"x2"})",
                         R"(metrics event RewardStart {"placement":"x2"})"};
    // Takes the lines by value, so the shared base lists stay as they are for the later cases.
    auto with = [](Lines lines, const std::string& milestone) {
        lines.push_back("attribution event " + milestone + " {}");
        return lines;
    };
    // The milestone depends on the total after this start. Stored counts of 2 and 2 plus a
    // rewarded start give 5, so ads_viewed_5 follows; 3 and 2 plus one give 6, and nothing does.
    // 15 and 15 give 31, just past the last milestone listed here, and 100 gives 101.
    const std::vector<Case> cases{
        {0, 0, true, interstitial},
        {0, 0, false, rewarded},
        {4, 0, true, with(interstitial, "ads_viewed_5")},
        {0, 4, false, with(rewarded, "ads_viewed_5")},
        {2, 2, false, with(rewarded, "ads_viewed_5")},
        {3, 2, true, interstitial},
        {5, 4, true, with(interstitial, "ads_viewed_10")},
        {10, 9, false, with(rewarded, "ads_viewed_20")},
        {29, 0, true, with(interstitial, "ads_viewed_30")},
        {15, 15, true, interstitial},
        {100, 0, false, rewarded},
    };
    for (const Case& c : cases) {
        // Both counts are overwritten for each case, so no case depends on what the one before it
        // left.
        rig.Store.SetInt("InterstitialViews", c.Interstitials);
        rig.Store.SetInt("RewardedViews", c.Rewarded);
        const size_t before = rig.Count();
        if (c.Interstitial) {
            Manager().InterstitialStart.Raise("Victory");
        } else {
            Manager().RewardedStart.Raise("x2");
        }
        const std::string what = std::to_string(c.Interstitials) + "+" + std::to_string(c.Rewarded);
        EXPECT_EQ(c.Expected, rig.Lines(before)) << what;
        EXPECT_EQ(c.Interstitials + (c.Interstitial ? 1 : 0), rig.Store.GetInt("InterstitialViews"))
            << what;
        EXPECT_EQ(c.Rewarded + (c.Interstitial ? 0 : 1), rig.Store.GetInt("RewardedViews")) << what;
    }
}

TEST_F(AdEventsTest, ARefusedInterstitialIsNotCountedAShownOneIsAtOnce) {
    rig.World->Frame(2.0f);  // the first interstitial has loaded
    const size_t before = rig.Count();
    EXPECT_FALSE(Manager().ShowInterstitial("Victory"));  // within the first 30 s
    EXPECT_EQ(before, rig.Count());
    // A refusal does not even create the key, so a count of zero is never written for it.
    EXPECT_FALSE(rig.Store.HasKey("InterstitialViews"));

    // The clock goes from about 2 s to about 32 s, past the opening 30 s in which the same request
    // was refused.
    rig.World->Frame(30.0f);
    EXPECT_TRUE(Manager().ShowInterstitial("Victory"));
    EXPECT_EQ(1, rig.Store.GetInt("InterstitialViews"));
    // Two records, one for each analytics SDK; a total of 1 reaches no milestone.
    EXPECT_EQ(before + 2, rig.Count());
}

TEST_F(AdEventsTest, TheMonsterUnlockScreenShownIsARewardedOffer) {
    const size_t before = rig.Count();
    rig.World->FindObject("Unlock")->GetComponent<CanvasGroupElement>()->Show();
    // App metrics come first here, the reverse of the order for ad starts. An offer is not a view,
    // so RewardedViews stays unset.
    EXPECT_EQ((Lines{R"(metrics event RewardShown {"placement":"monster_unlock"})",
                     R"(product event RewardShown {"placement":"monster_unlock"})"}),
              rig.Lines(before));
    EXPECT_FALSE(rig.Store.HasKey("RewardedViews"));
}

}  // namespace
}  // namespace mr
