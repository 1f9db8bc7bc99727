/*
 * Exercises the player's balance against an in-memory store: how it is read when the money object
 * is built, and how additions and spending are stored, announced through ValueChanged and counted
 * in Delta. Most tests go through Balance, which seeds the "PlayerMoney" key, then builds the
 * money object over that store and records the values it raises. That order matters, since the
 * starting balance is read during construction. Tests that need an empty or unusual store build
 * the money object themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "economy/money/PlayerMoney.h"
#include "platform/log/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace mr {
namespace {

// The callback holds this object's address, so an instance has to stay where it was built. Members
// are destroyed in reverse order: the subscription goes before the list it writes to, and the
// money before its store.
struct Balance {
    explicit Balance(int start) {
        store.SetInt("PlayerMoney", start);
        money = std::make_unique<PlayerMoney>(store);
        raised = money->ValueChanged().Connect([this](int v) { events.push_back(v); });
    }
    // A fallback of -1 tells a missing key from a stored 0.
    int Stored() const { return store.GetInt("PlayerMoney", -1); }

    MemoryKeyValueStore store;
    std::unique_ptr<PlayerMoney> money;
    std::vector<int> events;
    Subscription raised;
};

TEST(PlayerMoney, EmptyStoreStartsAtZeroAndStoresIt) {
    MemoryKeyValueStore store;
    PlayerMoney money(store);
    EXPECT_EQ(money.Value(), 0);
    EXPECT_EQ(money.Delta(), 0);
    EXPECT_TRUE(store.HasKey("PlayerMoney"));
    EXPECT_EQ(store.GetInt("PlayerMoney", -1), 0);
}

TEST(PlayerMoney, AdditionsAreStoredAtOnceAndCountedAsLevelEarnings) {
    Balance b(40);
    b.money->Add(5);
    EXPECT_EQ(b.Stored(), 45);
    b.money->Add(5);
    EXPECT_EQ(b.money->Value(), 50);
    EXPECT_EQ(b.money->Delta(), 10);
    EXPECT_EQ(b.Stored(), 50);
    EXPECT_EQ(b.events, (std::vector<int>{45, 50}));

    // The next level's money object reads the balance back and starts its own earnings.
    PlayerMoney next(b.store);
    // Delta belongs to one money object: the first has earned 10 by now, while a new one over the
    // same store begins at 0.
    EXPECT_EQ(next.Value(), 50);
    EXPECT_EQ(next.Delta(), 0);
}

TEST(PlayerMoney, AddingZeroStillStoresAndNotifies) {
    Balance b(7);
    b.store.SetInt("PlayerMoney", 999);  // shows whether the balance is written again
    b.money->Add(0);
    // 7 replaces the planted 999, so the write uses the balance held in memory and does not read
    // the store again.
    EXPECT_EQ(b.Stored(), 7);
    EXPECT_EQ(b.events, (std::vector<int>{7}));
}

// `balance` is the start before the test adds 3, so 97 means 100 to spend.
struct SpendCase {
    int balance;
    int price;
    bool spent;
    int balanceAfter;
    std::vector<int> events;
};

class PlayerMoneySpend : public ::testing::TestWithParam<SpendCase> {};

TEST_P(PlayerMoneySpend, SpendsOnlyWhatTheBalanceCovers) {
    const SpendCase& c = GetParam();
    Balance b(c.balance);
    b.money->Add(3);
    // Drops the event raised by the addition, leaving only what TrySpent raises.
    b.events.clear();
    EXPECT_EQ(b.money->TrySpent(c.price), c.spent);
    EXPECT_EQ(b.money->Value(), c.balanceAfter);
    EXPECT_EQ(b.Stored(), c.balanceAfter);
    EXPECT_EQ(b.events, c.events);
    EXPECT_EQ(b.money->Delta(), 3) << "spending is not earning back";
}

// With 100 to spend, a price of 100 empties the balance and 101 is refused without an event. A
// price of 0 succeeds and announces the unchanged 100.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerMoneySpend,
                         ::testing::Values(SpendCase{97, 100, true, 0, {0}},
                                           SpendCase{97, 101, false, 100, {}},
                                           SpendCase{97, 30, true, 70, {70}},
                                           SpendCase{97, 0, true, 100, {100}}));

TEST(PlayerMoney, RefusesBadAmountsWithoutChangingAnything) {
    Balance b(100);
    b.money->Add(5);
    b.events.clear();
    // EXPECT_THROW checks only the type, so the message needs a catch block.
    try {
        b.money->Add(-1);
        FAIL() << "a negative addition was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "New value is negative! You can use 'TrySpentMoney()'");
    }
    EXPECT_THROW(b.money->TrySpent(-1), std::invalid_argument);
    EXPECT_EQ(b.money->Value(), 105);
    EXPECT_EQ(b.money->Delta(), 5);
    EXPECT_EQ(b.Stored(), 105);
    EXPECT_TRUE(b.events.empty());
}

// At the int maximum every coin used to throw; now the balance and the earnings stop there
// and each coin is still stored and announced.
TEST(PlayerMoney, BalanceStopsAtTheIntMaximum) {
    Balance b(INT_MAX - 2);
    b.money->Add(5);
    b.money->Add(INT_MAX);
    EXPECT_EQ(b.money->Value(), INT_MAX);
    // The second addition brings INT_MAX on its own, so the earnings of both together would
    // overflow without the stop.
    EXPECT_EQ(b.money->Delta(), INT_MAX);
    EXPECT_EQ(b.Stored(), INT_MAX);
    EXPECT_EQ(b.events, (std::vector<int>{INT_MAX, INT_MAX}));
}

// A stored balance of the wrong type or below 0 was read as 0 and overwritten at the next
// coin; now it is kept aside with one warning and the game starts from 0.
TEST(PlayerMoney, UnreadableBalanceIsKeptAside) {
    // Each pair holds the stored value and the text it must be kept as. The -3 has the right type
    // and fails only on its range.
    const std::vector<std::pair<IKeyValueStore::Value, std::string>> cases = {
        {std::string("lots"), "lots"}, {2.5f, "2.5"}, {-3, "-3"}, {std::string(""), ""}};
    for (const auto& [stored, shown] : cases) {
        MemoryKeyValueStore store;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Each stored type needs its own setter, and `if constexpr` compiles only the
                // matching call for each alternative.
                if constexpr (std::is_same_v<V, int>) {
                    store.SetInt("PlayerMoney", v);
                } else if constexpr (std::is_same_v<V, float>) {
                    store.SetFloat("PlayerMoney", v);
                } else {
                    store.SetString("PlayerMoney", v);
                }
            },
            stored);
        // Has to exist before the money object, whose constructor logs the warning. A fresh
        // capture per case keeps the count at one.
        LogCapture log;
        PlayerMoney money(store);
        EXPECT_EQ(money.Value(), 0) << shown;
        EXPECT_EQ(store.GetInt("PlayerMoney", -1), 0) << shown;
        // "none" matches no expected text, so a missing key fails here.
        EXPECT_EQ(store.GetString("PlayerMoney.unreadable", "none"), shown);
        ASSERT_EQ(log.Lines().size(), 1u) << shown;
        EXPECT_EQ(log.Lines()[0].Level, Log::Level::Warning);
        EXPECT_NE(log.Lines()[0].Text.find("PlayerMoney.unreadable"), std::string::npos);
    }
}

}  // namespace
}  // namespace mr
