/*
 * Forwards game events to the app-metrics SDK, one ReportEvent call for each method. Each call
 * joins an event name from AnalyticsEvents with a map built by AnalyticsEventParameters, so a
 * change to either one reaches this SDK without edits here. Nothing is stored between calls: the
 * caller supplies the SDK each time and decides when an event is due.
 */
#include "services/analytics/AppMetricsAnalytics.h"

#include "platform/sdk/IAppMetrics.h"
#include "services/analytics/AnalyticsEventParameters.h"
#include "services/analytics/AnalyticsEvents.h"

namespace mr {

namespace Parameters = AnalyticsEventParameters;

void AppMetricsAnalytics::LogLevelStart(IAppMetrics& sdk, int level) {
    sdk.ReportEvent(AnalyticsEvents::LevelStart, Parameters::LevelStart(level));
}

// The event is named plain "restart", without the level_ prefix that start and complete have.
void AppMetricsAnalytics::LogLevelRestart(IAppMetrics& sdk, int level) {
    sdk.ReportEvent(AnalyticsEvents::Restart, Parameters::LevelRestart(level));
}

void AppMetricsAnalytics::LogLevelComplete(IAppMetrics& sdk, int level, int secondsSpent) {
    sdk.ReportEvent(AnalyticsEvents::LevelComplete, Parameters::LevelComplete(level, secondsSpent));
}

// Sent as "fail"; level 4 lost after 30 seconds carries level = 4, the reason text and time_spent
// = 30.
void AppMetricsAnalytics::LogLevelFail(IAppMetrics& sdk, int level, const std::string& reason,
                                       int secondsSpent) {
    sdk.ReportEvent(AnalyticsEvents::Fail, Parameters::LevelFail(level, reason, secondsSpent));
}

void AppMetricsAnalytics::LogGameStart(IAppMetrics& sdk, int sessionCount) {
    sdk.ReportEvent(AnalyticsEvents::GameStart, Parameters::GameStart(sessionCount));
}

void AppMetricsAnalytics::LogInterstitialStart(IAppMetrics& sdk, const std::string& screen) {
    sdk.ReportEvent(AnalyticsEvents::InterstitialStart, Parameters::InterstitialStart(screen));
}

void AppMetricsAnalytics::LogRewardedStart(IAppMetrics& sdk, const std::string& placement) {
    sdk.ReportEvent(AnalyticsEvents::RewardStart, Parameters::RewardedStart(placement));
}

void AppMetricsAnalytics::LogRewardedShown(IAppMetrics& sdk, const std::string& placement) {
    sdk.ReportEvent(AnalyticsEvents::RewardShown, Parameters::RewardedShown(placement));
}

void AppMetricsAnalytics::LogAd(IAppMetrics& sdk, const std::string& network,
                                const std::string& placement) {
    sdk.ReportEvent(AnalyticsEvents::ShowViewAd, Parameters::Ad(network, placement));
}

}  // namespace mr
