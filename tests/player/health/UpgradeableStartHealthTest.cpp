/*
 * Tests a health whose starting value is a base health's value passed through an upgrade. Until
 * its first change, each purchase recomputes that start from the base; after a change, purchases
 * leave the value alone. The tests keep hold of the upgrade to buy levels while the health is
 * following it, and a journal records the notices that come out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/upgrades/Upgrade.h"
#include "player/health/Health.h"
#include "player/health/UpgradeableStartHealth.h"

namespace mr {
namespace {

// An upgrade adding `perLevel` times its level to the value (start value 0).
std::shared_ptr<Upgrade> AddingUpgrade(float perLevel, int boughtLevels = 0) {
    auto rule = std::make_shared<UpgradeRule>(false, true, perLevel, 1.0f);
    auto upgrade = std::make_shared<Upgrade>(rule, 0.0f);
    // Levels bought here precede any health built on the upgrade, so they count towards its start
    // value and raise no notice from it.
    for (int i = 0; i < boughtLevels; ++i) {
        upgrade->LevelUp();
    }
    return upgrade;
}

struct Journal {
    explicit Journal(IHealth& health)
        : dead(health.Dead().Connect([this] { entries.push_back("Dead"); })),
          changed(health.ValueChanged().Connect(
              [this](int v) { entries.push_back("Value " + std::to_string(v)); })) {}
    // Must come before the subscriptions, whose handlers write to it, so that it is destroyed
    // after them.
    std::vector<std::string> entries;
    Subscription dead;
    Subscription changed;
};

TEST(UpgradeableStartHealth, StartsAtTheUpgradedBaseTruncated) {
    Health base(10);
    UpgradeableStartHealth health(AddingUpgrade(2.9f, 1), base);  // 10 + 2.9
    // 12.9 is cut to 12, where rounding would give 13.
    EXPECT_EQ(health.CurrentValue(), 12);
    EXPECT_EQ(base.CurrentValue(), 10) << "the wrapped health is only read";
}

TEST(UpgradeableStartHealth, RelaysChangesOfTheInnerHealth) {
    Health base(3);
    UpgradeableStartHealth health(AddingUpgrade(1.0f), base);
    Journal journal(health);
    health.Change(-1);
    health.Change(-5);
    EXPECT_EQ(health.CurrentValue(), 0);
    // 3 - 1 leaves 2; then 2 - 5 is held at 0, with Dead ahead of the value as in a plain health.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Value 2", "Dead", "Value 0"}));
}

TEST(UpgradeableStartHealth, PurchasesWhileUntouchedRebuildFromTheBase) {
    Health base(10);
    auto upgrade = AddingUpgrade(3.0f);
    UpgradeableStartHealth health(upgrade, base);
    Journal journal(health);
    upgrade->LevelUp();  // 10 + 3
    upgrade->LevelUp();  // 10 + 6, not 13 + 6
    EXPECT_EQ(health.CurrentValue(), 16);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Value 13", "Value 16"}));

    // The rebuilt inner health is the one that changes and reports.
    journal.entries.clear();
    // Takes exactly the 16 built up by the purchases. The journal subscribed before both rebuilds,
    // so its subscriptions must survive the replacement of the inner health.
    health.Change(-16);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Dead", "Value 0"}));
}

TEST(UpgradeableStartHealth, PurchaseAfterAChangeKeepsThePresentValue) {
    Health base(10);
    auto upgrade = AddingUpgrade(3.0f);
    UpgradeableStartHealth health(upgrade, base);
    health.Change(-1);
    // Connected after the change, so an empty journal shows that the purchase itself raised
    // nothing.
    Journal journal(health);
    upgrade->LevelUp();
    // Not 13 or 12: the purchase neither restarts from the base nor adds its 3 to the remaining 9.
    EXPECT_EQ(health.CurrentValue(), 9);
    EXPECT_TRUE(journal.entries.empty());
}

TEST(UpgradeableStartHealth, StopsFollowingTheUpgradeWhenGone) {
    Health base(10);
    auto upgrade = AddingUpgrade(3.0f);
    { UpgradeableStartHealth health(upgrade, base); }
    EXPECT_EQ(upgrade->Upgraded().HandlerCount(), 0u);
    // The upgrade outlives the health, so this purchase must not reach the destroyed object.
    upgrade->LevelUp();
}

TEST(UpgradeableStartHealth, RefusesAMissingUpgradeAndAnUnholdableStartValue) {
    Health base(10);
    EXPECT_THROW(UpgradeableStartHealth(nullptr, base), std::invalid_argument);
    auto huge =
        std::make_shared<Upgrade>(std::make_shared<UpgradeRule>(true, false, 1.0f, 1e30f), 0.0f);
    // The level is bought before construction, so the constructor itself meets a value far beyond
    // int. Converting such a float to int is undefined in C++, hence the exception.
    huge->LevelUp();
    EXPECT_THROW(UpgradeableStartHealth(huge, base), std::out_of_range);
}

}  // namespace
}  // namespace mr
