#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/upgrades/UpgradePurchase.h"
#include "frame/save/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/ScreensRig.h"
#include "ui/buttons/RewardButton.h"
#include "ui/upgrades/UpgradePurchasePresenter.h"
#include "ui/upgrades/UpgradesUI.h"

namespace mr {
namespace {

// The main menu's upgrades panel of the game's template over a new game with `balance` coins,
// initialised as the level's UI does, after its first frame.
struct PanelRig : test::ScreensRig {
    explicit PanelRig(int balance) {
        Money->Add(balance);
        Panel = World.Instantiate(*Template::Load("UI/Upgrades"), UI)->GetComponent<UpgradesUI>();
        Panel->Initialize(ShareRecord(Progress->GameData(), &GameData::Upgrades), Money, SaveLoad);
        World.Frame(test::ScreensFrame);
    }
    std::string Text(const std::string& path) const {
        return Find("Upgrades/" + path).GetComponent<TextLabel>()->Text();
    }
    bool Active(const std::string& path) const { return Find("Upgrades/" + path).ActiveSelf(); }
    Button& Buy(const std::string& element) const {
        return *Find("Upgrades/" + element).GetComponent<Button>();
    }
    // The saved game as a restarted program would read it.
    int SavedHealthLevel() const {
        auto saved = SaveLoad->Load();
        return saved ? saved->Upgrades.HealthUpgrade.Level() : -1;
    }

    UpgradesUI* Panel = nullptr;
};

TEST(UpgradesPanel, ANewGameOffersBothUpgradesAtLevelOneForTheirStartPrice) {
    PanelRig rig(1000);
    EXPECT_EQ(rig.Text("Health/Level"), "Level 1");
    EXPECT_EQ(rig.Text("Health/Cost/Price"), "100");
    EXPECT_EQ(rig.Text("Income/Level"), "Level 1");
    EXPECT_EQ(rig.Text("Income/Cost/Price"), "150");
    EXPECT_TRUE(rig.Active("Health/Cost"));
    EXPECT_FALSE(rig.Active("Health/AdOffer"));
    EXPECT_TRUE(rig.Buy("Health").IsInteractable());
}

// Buying with exactly the price: balance 0, one level more, saved at once, and the element
// turns to the rewarded-ad offer with its buy button switched off.
TEST(UpgradesPanel, BuyingLowersTheBalanceRaisesTheLevelAndSaves) {
    PanelRig rig(100);
    int traced = 0;
    auto listening = rig.Panel->HealthUpgrade()->Purchased.Connect([&](int level, int price) {
        ++traced;
        EXPECT_EQ(level, 2);
        EXPECT_EQ(price, 100);
    });
    rig.Buy("Health").OnClick.Raise();
    EXPECT_EQ(rig.Money->Value(), 0);
    EXPECT_EQ(rig.Text("Health/Level"), "Level 2");
    EXPECT_EQ(rig.Text("Health/Cost/Price"), "150");
    EXPECT_EQ(rig.SavedHealthLevel(), 2);
    EXPECT_EQ(traced, 1);
    EXPECT_FALSE(rig.Active("Health/Cost"));
    EXPECT_TRUE(rig.Active("Health/AdOffer"));
    EXPECT_FALSE(rig.Buy("Health").Interactable());
    EXPECT_FALSE(rig.Buy("Income").Interactable());
}

TEST(UpgradesPanel, APurchaseWithoutEnoughMoneyIsRefused) {
    PanelRig rig(99);
    EXPECT_FALSE(rig.Buy("Health").Interactable());
    rig.Panel->HealthUpgrade()->TryBuy();  // even when called past the switched-off button
    EXPECT_EQ(rig.Money->Value(), 99);
    EXPECT_EQ(rig.Text("Health/Level"), "Level 1");
    EXPECT_EQ(rig.SavedHealthLevel(), -1);  // nothing changed, nothing saved
    // A coin that makes the price affordable turns the offer back (and saves the game).
    rig.Money->Add(1);
    EXPECT_TRUE(rig.Buy("Health").Interactable());
    EXPECT_TRUE(rig.Active("Health/Cost"));
    EXPECT_EQ(rig.SavedHealthLevel(), 1);
}

// A level by rewarded ad arrives only with the ad's reward, costs nothing and is saved.
TEST(UpgradesPanel, AFreeLevelByRewardedAdComesOnlyWithTheReward) {
    PanelRig rig(10);
    rig.Run(2.0f);
    RewardButton* offer = rig.Find("Upgrades/Health/AdOffer").GetComponent<RewardButton>();
    ASSERT_TRUE(rig.Active("Health/AdOffer"));
    offer->Action();
    rig.Run(4.8f);
    EXPECT_EQ(rig.Text("Health/Level"), "Level 1");
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Text("Health/Level") == "Level 2"; }, 1.0f));
    EXPECT_EQ(rig.Money->Value(), 10);
    EXPECT_EQ(rig.SavedHealthLevel(), 2);
}

TEST(UpgradePurchase, PricesGrowByTheCostRule) {
    // The worked example: start cost 100, cost rule multiplying, linear 1, exponential 1.5.
    MemoryKeyValueStore store;
    auto money = std::make_shared<PlayerMoney>(store);
    money->Add(10000);
    auto upgrade =
        std::make_shared<Upgrade>(std::make_shared<UpgradeRule>(false, true, 10.0f, 1.0f), 0.0f);
    UpgradePurchase purchase(upgrade, std::make_shared<UpgradeRule>(true, false, 1.0f, 1.5f),
                             100.0f, money);
    int spent = 0;
    for (const int price : {100, 150, 450}) {
        EXPECT_EQ(purchase.Cost(), price);
        EXPECT_TRUE(purchase.TryBuy());
        spent += price;
        EXPECT_EQ(money->Value(), 10000 - spent);
    }
    EXPECT_EQ(purchase.Level(), 4);
    EXPECT_FLOAT_EQ(purchase.CurrentValue(), 40.0f);  // the next level would add 10 x 4
}

// Prices grow exponentially; far up they are held at the largest int instead of wrapping to a
// negative price, and stay out of reach.
TEST(UpgradePurchase, APriceBeyondTheIntRangeStaysOutOfReach) {
    MemoryKeyValueStore store;
    auto money = std::make_shared<PlayerMoney>(store);
    money->Add(1000);
    auto upgrade =
        std::make_shared<Upgrade>(std::make_shared<UpgradeRule>(false, true, 10.0f, 1.0f), 0.0f);
    for (int i = 0; i < 100; ++i) {
        upgrade->LevelUp();
    }
    UpgradePurchase purchase(upgrade, std::make_shared<UpgradeRule>(true, false, 0.0f, 1.5f),
                             100.0f, money);
    EXPECT_EQ(purchase.Cost(), std::numeric_limits<int>::max());
    EXPECT_FALSE(purchase.CanBuy());
    EXPECT_FALSE(purchase.TryBuy());
    EXPECT_EQ(money->Value(), 1000);
}

}  // namespace
}  // namespace mr
