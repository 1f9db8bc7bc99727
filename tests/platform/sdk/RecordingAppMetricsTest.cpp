/*
 * Checks that the recording AppMetrics keeps reports in call order and writes them out as JSON
 * lines, and that the static Install decides which object Instance() hands the reports to.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdk/AppMetrics.h"
#include "platform/sdk/RecordingAppMetrics.h"

namespace mr {
namespace {

TEST(RecordingAppMetrics, WritesEveryReportAsAJsonLineInOrder) {
    RecordingAppMetrics metrics;
    metrics.ReportAppOpen("");
    // Parameters keep the caller's order and their types: ints stay ints.
    metrics.ReportEvent("level_complete", {{"level", 3}, {"time_spent", 12}});
    // The float must print as 0.1, not as the longer digits it would show once widened to a
    // double.
    metrics.ReportEvent("fail", {{"reason", std::string("health = 0")}, {"ratio", 0.1f}});
    metrics.ReportEvent("game_start", {});
    std::ostringstream out;
    metrics.WriteJsonLines(out);
    EXPECT_EQ(
        R"({"sdk":"app_metrics","type":"app_open","deep_link":""})"
        "\n"
        R"({"sdk":"app_metrics","type":"event","name":"level_complete","parameters":{"level":3,"time_spent":12}})"
        "\n"
        R"({"sdk":"app_metrics","type":"event","name":"fail","parameters":{"reason":"health = 0","ratio":0.1}})"
        "\n"
        R"({"sdk":"app_metrics","type":"event","name":"game_start","parameters":{}})"
        "\n",
        out.str());
}

TEST(AppMetrics, InstalledSdkReceivesReportsUntilReplaced) {
    // The test shares ownership, so the records can still be read after the recorder has been
    // uninstalled.
    auto installed = std::make_shared<RecordingAppMetrics>();
    AppMetrics::Install(installed);
    AppMetrics::Instance().ReportAppOpen("link");
    // Null takes the recorder out, yet Instance() must stay callable: the next report has to
    // succeed without reaching the old recorder. It also keeps the recorder from receiving reports
    // of later tests.
    AppMetrics::Install(nullptr);
    AppMetrics::Instance().ReportAppOpen("later");
    ASSERT_EQ(1u, installed->Records().size());
    EXPECT_EQ("link", installed->Records()[0].DeepLink);
}

}  // namespace
}  // namespace mr
