/*
 * Calls each analytics helper directly on the SDK interfaces and compares the recorded event with
 * its expected name and parameters. A table pairs the product analytics and app metrics versions
 * of a helper, which must send the same event. Two helpers that serve a single SDK are checked
 * after the table. The rig's Summary turns a record into the text that is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsRig.h"
#include "services/analytics/AppMetricsAnalytics.h"
#include "services/analytics/AttributionExtensions.h"
#include "services/analytics/ProductAnalyticsExtensions.h"

namespace mr {
namespace {

using P = ProductAnalyticsExtensions;
using M = AppMetricsAnalytics;

// Every helper sends its event with its parameters in order, the same to both SDKs.
TEST(AnalyticsHelpers, EventNamesAndParameters) {
    struct Case {
        // The lambdas below take auto&, and these signatures fix which SDK interface each one is
        // called with.
        std::function<void(IProductAnalytics&)> Product;
        std::function<void(IAppMetrics&)> Metrics;
        std::string Expected;  // "<name> <params>"
    };
    // One expected text serves both calls. For level 7 and 40 seconds, the product record must
    // read "product event level_complete" and the metrics record "metrics event level_complete",
    // each followed by the same JSON.
    const std::vector<Case> cases{
        {[](auto& s) { P::LogLevelStart(s, 7); }, [](auto& s) { M::LogLevelStart(s, 7); },
         R"(level_start {"level":7})"},
        {[](auto& s) { P::LogLevelRestart(s, 7); }, [](auto& s) { M::LogLevelRestart(s, 7); },
         R"(restart {"level":7})"},
        {[](auto& s) { P::LogLevelComplete(s, 7, 40); },
         [](auto& s) { M::LogLevelComplete(s, 7, 40); },
         R"(level_complete {"level":7,"time_spent":40})"},
        {[](auto& s) { P::LogLevelFail(s, 7, "r", 3); },
         [](auto& s) { M::LogLevelFail(s, 7, "r", 3); },
         R"(fail {"level":7,"reason":"r","time_spent":3})"},
        {[](auto& s) { P::LogGameStart(s, 2); }, [](auto& s) { M::LogGameStart(s, 2); },
         R"(game_start {"session_id":2})"},
        {[](auto& s) { P::LogInterstitialStart(s, "Win"); },
         [](auto& s) { M::LogInterstitialStart(s, "Win"); },
         R"(InterstitialStart {"screen":"Win"})"},
        {[](auto& s) { P::LogRewardedStart(s, "x2"); },
         [](auto& s) { M::LogRewardedStart(s, "x2"); }, R"(RewardStart {"placement":"x2"})"},
        {[](auto& s) { P::LogRewardedShown(s, "u"); }, [](auto& s) { M::LogRewardedShown(s, "u"); },
         R"(RewardShown {"placement":"u"})"},
    };
    // A world with default options and no scene is enough, because the helpers get their SDK as an
    // argument.
    World world;
    AnalyticsSdks& sdks = world.Require<AnalyticsSdks>();
    for (const Case& c : cases) {
        const size_t before = sdks.Recorder().Records().size();
        c.Product(sdks.ProductAnalytics());
        c.Metrics(sdks.AppMetrics());
        const auto& records = sdks.Recorder().Records();
        // Stops unless exactly two records were added, since the next lines index both of them.
        // The order is that of the two calls above.
        ASSERT_EQ(before + 2, records.size()) << c.Expected;
        EXPECT_EQ("product event " + c.Expected, test::AnalyticsRig::Summary(records[before]));
        EXPECT_EQ("metrics event " + c.Expected, test::AnalyticsRig::Summary(records[before + 1]));
    }
    // Has no product analytics twin, so it stands outside the table and only the newest record is
    // checked.
    M::LogAd(sdks.AppMetrics(), "net", "x2");
    EXPECT_EQ(R"(metrics event ShowViewAd {"ad_network":"net","placement":"x2"})",
              test::AnalyticsRig::Summary(sdks.Recorder().Records().back()));
    AttributionExtensions::FireAttributionEvent(sdks.Attribution(), "ads_viewed_5");
    // An attribution event carries just its name; its parameters are an empty object.
    EXPECT_EQ("attribution event ads_viewed_5 {}",
              test::AnalyticsRig::Summary(sdks.Recorder().Records().back()));
}

}  // namespace
}  // namespace mr
