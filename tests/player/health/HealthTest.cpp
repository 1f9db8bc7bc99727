/*
 * Pins down how a Health applies a change: the value it ends on, and which notices it raises in
 * which order. A journal subscribed to both events records them in one list, so order, repeats and
 * omissions all show in a single comparison. The table covers single changes from a given start;
 * the two tests after it cover the silent start and a sequence of changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "player/health/Health.h"

namespace mr {
namespace {

// Records the notices of a health in the order they come: "Dead" and "Value <n>".
struct HealthJournal {
    // Both handlers capture this, so a journal must stay at the address where it was built.
    explicit HealthJournal(IHealth& health)
        : dead(health.Dead().Connect([this] { entries.push_back("Dead"); })),
          changed(health.ValueChanged().Connect(
              [this](int v) { entries.push_back("Value " + std::to_string(v)); })) {}

    // Declared before the subscriptions, so it exists before they connect and outlasts them.
    std::vector<std::string> entries;
    Subscription dead;
    Subscription changed;
};

struct ChangeCase {
    int start;
    int delta;
    int expectedValue;
    std::vector<std::string> expectedNotices;
};

class HealthChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(HealthChange, ClampsAtZeroAndRaisesDeadBeforeValueChanged) {
    const ChangeCase& c = GetParam();
    Health health(c.start);
    HealthJournal journal(health);
    health.Change(c.delta);
    EXPECT_EQ(health.CurrentValue(), c.expectedValue);
    EXPECT_EQ(journal.entries, c.expectedNotices);
}

// For example, 3 - 5 gives -2, which is held at 0. Starting at 0, a change of 0 still raises both
// notices, and INT_MIN twice must end at 0 although the plain int sum would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthChange,
    ::testing::Values(ChangeCase{10, -3, 7, {"Value 7"}}, ChangeCase{3, -5, 0, {"Dead", "Value 0"}},
                      ChangeCase{3, -3, 0, {"Dead", "Value 0"}},
                      ChangeCase{0, 0, 0, {"Dead", "Value 0"}},
                      // A negative start value is kept as given, then clamped by a change.
                      ChangeCase{-4, 1, 0, {"Dead", "Value 0"}},
                      // No maximum, and a huge heal saturates rather than wrapping to death.
                      ChangeCase{INT_MAX - 1, 5, INT_MAX, {"Value " + std::to_string(INT_MAX)}},
                      ChangeCase{INT_MIN, INT_MIN, 0, {"Dead", "Value 0"}}));

TEST(Health, StartValueRaisesNothingUntilTheFirstChange) {
    Health health(0);
    HealthJournal journal(health);
    EXPECT_EQ(health.CurrentValue(), 0);
    EXPECT_TRUE(journal.entries.empty());
}

// The value runs 2, 0, 0, 5, 0: three changes end at zero and each raises Dead, while the heal to
// 5 raises only its value.
TEST(Health, EveryChangeAtZeroRaisesDeadAgainAndAHealRevivesQuietly) {
    Health health(2);
    HealthJournal journal(health);
    health.Change(-2);
    health.Change(-1);
    health.Change(5);
    health.Change(-5);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Dead", "Value 0", "Dead", "Value 0",
                                                         "Value 5", "Dead", "Value 0"}));
}

}  // namespace
}  // namespace mr
