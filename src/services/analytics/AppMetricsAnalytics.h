#pragma once

#include <string>

namespace mr {

class IAppMetrics;

// The game's events as the app-metrics SDK receives them, each with a fresh parameter
// map (names in AnalyticsEvents).
struct AppMetricsAnalytics {
    static void LogLevelStart(IAppMetrics& sdk, int level);
    static void LogLevelRestart(IAppMetrics& sdk, int level);
    static void LogLevelComplete(IAppMetrics& sdk, int level, int secondsSpent);
    static void LogLevelFail(IAppMetrics& sdk, int level, const std::string& reason,
                             int secondsSpent);
    static void LogGameStart(IAppMetrics& sdk, int sessionCount);
    static void LogInterstitialStart(IAppMetrics& sdk, const std::string& screen);
    static void LogRewardedStart(IAppMetrics& sdk, const std::string& placement);
    static void LogRewardedShown(IAppMetrics& sdk, const std::string& placement);
    // "ShowViewAd" with the ad network and placement; the game does not send it yet.
    static void LogAd(IAppMetrics& sdk, const std::string& network, const std::string& placement);
};

}  // namespace mr
