#include <gtest/gtest.h>

#include <string>

#include "economy/upgrades/Upgrade.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/ScreensRig.h"
#include "ui/buttons/RewardButton.h"
#include "ui/multiplier/Arrow.h"
#include "ui/multiplier/MoneyUpgradeMultiplier.h"
#include "ui/multiplier/RewardText.h"

namespace mr {
namespace {

using test::ScreensRig;

// A won level worth 37 coins on the multiplier screen, with a rewarded ad ready.
struct MultiplierRig : ScreensRig {
    MultiplierRig() {
        Money->Add(37);
        Run(2.0f);
        Machine->EnterState<VictoryMenuScreenState, int>(37);
        Claim = Find("MoneyMultiplier/Card/ClaimButton").GetComponent<RewardButton>();
        Reward = Find("MoneyMultiplier/Card/ClaimButton/Reward").GetComponent<RewardText>();
        Run(0.5f);
    }
    RewardButton* Claim = nullptr;
    RewardText* Reward = nullptr;
};

// The simulated ad grants its reward after its 5 s; only then is the shown amount paid and the
// next level loaded.
TEST(MoneyMultiplier, AGrantedRewardPaysTheSectorsAmountAndStartsTheNextLevel) {
    MultiplierRig rig;
    ASSERT_TRUE(
        rig.Find("MoneyMultiplier/Card/ClaimButton").GetComponent<Button>()->IsInteractable());
    int paid = -1;
    float factor = 0.0f;
    auto listening = rig.Multiplier->RewardPaid.Connect([&](int amount, float f) {
        paid = amount;
        factor = f;
    });
    const int balance = rig.Money->Value();
    rig.Claim->Action();
    rig.Run(4.8f);
    EXPECT_EQ(rig.Money->Value(), balance);
    EXPECT_EQ(rig.Loader->Loads, 0);

    ASSERT_TRUE(rig.RunUntil([&] { return paid >= 0; }, 1.0f));
    EXPECT_EQ(paid, RewardText::Reward(factor, 37));
    EXPECT_GE(factor, 2.0f);
    EXPECT_EQ(rig.Money->Value(), balance + paid);
    EXPECT_EQ(rig.Loader->Loads, 1);
}

// The no-reward paths: an ad closed before its reward, and one that fails to display (the
// manager then sends nothing, so the button keeps waiting).
TEST(MoneyMultiplier, NoRewardPaysNothingAndLoadsNothing) {
    struct Case {
        const char* Name;
        bool FailDisplay;
        bool StillWaiting;
    };
    for (const Case c : {Case{"closed early", false, false}, Case{"display failed", true, true}}) {
        SCOPED_TRACE(c.Name);
        MultiplierRig rig;
        if (c.FailDisplay) {
            rig.Ads->FailNextDisplays(1);
        } else {
            rig.Ads->SetRewardEarned(false);
        }
        const int balance = rig.Money->Value();
        rig.Claim->Action();
        rig.Run(7.0f);
        EXPECT_EQ(rig.Money->Value(), balance);
        EXPECT_EQ(rig.Loader->Loads, 0);
        EXPECT_EQ(rig.Claim->WaitingReward(), c.StillWaiting);
    }
}

TEST(MoneyMultiplier, LeavingTheScreenHoldsTheArrowAtItsSectorsMiddle) {
    MultiplierRig rig;
    Arrow* arrow = rig.Find("MoneyMultiplier/Card/Scale/Arrow").GetComponent<Arrow>();
    ASSERT_TRUE(arrow->IsRunning());
    rig.Machine->EnterState<LeaderBoardScreen>();
    rig.Run(0.5f);
    EXPECT_FALSE(arrow->IsRunning());
    const Vec3 sector = arrow->CurrentSector();
    const Quat q = arrow->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(q.z, q.w)),
                arrow->AngleAt((sector.x + sector.y) / 2), 1e-3f);
}

// The money upgrade's bonus flies in once the screen is first shown: never bought, nothing;
// bought once with the income rule (x1.5), the earnings become 55 (55.5 truncated) one second
// after the fly-in starts, and the reward then follows the new earnings.
TEST(MoneyMultiplier, TheMoneyUpgradeBonusIsPaidOnTheEarningsWhenBought) {
    struct Case {
        int Bought;
        int Earnings;
        const char* Label;
    };
    for (const Case c : {Case{0, 37, ""}, Case{1, 55, "income x1.5"}}) {
        SCOPED_TRACE(c.Bought);
        ScreensRig rig;
        Upgrade& upgrade = rig.Progress->GameData()->Upgrades.MoneyUpgrade;
        for (int i = 0; i < c.Bought; ++i) {
            upgrade.LevelUp();
        }
        SceneObject& bonus = rig.Find("MoneyMultiplier/Card/UpgradeBonus");
        bonus.GetComponent<MoneyUpgradeMultiplier>()->Initialize(
            std::shared_ptr<const Upgrade>(rig.Progress->GameData(), &upgrade));
        rig.Money->Add(37);
        rig.Machine->EnterState<VictoryMenuScreenState, int>(37);
        EXPECT_TRUE(bonus.ActiveSelf());
        rig.Run(0.5f);
        EXPECT_EQ(rig.Money->Delta(), 37);  // not before the fly-in is over
        rig.Run(2.0f);
        EXPECT_EQ(rig.Money->Delta(), c.Earnings);
        EXPECT_EQ(bonus.GetComponent<TextLabel>()->Text(), c.Label);
        EXPECT_EQ(rig.Find("MoneyMultiplier/Card/Earnings").GetComponent<TextLabel>()->Text(),
                  "Earned: " + std::to_string(c.Earnings));
    }
}

}  // namespace
}  // namespace mr
