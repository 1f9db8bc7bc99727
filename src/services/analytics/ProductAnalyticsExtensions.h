#pragma once

#include <string>

namespace mr {

class IProductAnalytics;

// The game's events as the product-analytics SDK receives them, each with a fresh property
// map (names in AnalyticsEvents).
struct ProductAnalyticsExtensions {
    static void LogLevelStart(IProductAnalytics& sdk, int level);
    static void LogLevelRestart(IProductAnalytics& sdk, int level);
    static void LogLevelComplete(IProductAnalytics& sdk, int level, int secondsSpent);
    static void LogLevelFail(IProductAnalytics& sdk, int level, const std::string& reason,
                             int secondsSpent);
    static void LogGameStart(IProductAnalytics& sdk, int sessionCount);
    static void LogInterstitialStart(IProductAnalytics& sdk, const std::string& screen);
    static void LogRewardedStart(IProductAnalytics& sdk, const std::string& placement);
    static void LogRewardedShown(IProductAnalytics& sdk, const std::string& placement);
};

}  // namespace mr
