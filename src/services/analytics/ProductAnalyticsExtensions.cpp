/*
 * Forwards game events to the product-analytics SDK, one LogEvent call for each method. Names come
 * from AnalyticsEvents and maps from AnalyticsEventParameters, the same sources the app-metrics
 * helper uses, which keeps the two reports comparable. The methods hold no state and do not guard
 * against repeats, so calling one twice logs the event twice.
 */
#include "services/analytics/ProductAnalyticsExtensions.h"

#include "platform/sdk/IProductAnalytics.h"
#include "services/analytics/AnalyticsEventParameters.h"
#include "services/analytics/AnalyticsEvents.h"

namespace mr {

namespace Parameters = AnalyticsEventParameters;

void ProductAnalyticsExtensions::LogLevelStart(IProductAnalytics& sdk, int level) {
    sdk.LogEvent(AnalyticsEvents::LevelStart, Parameters::LevelStart(level));
}

void ProductAnalyticsExtensions::LogLevelRestart(IProductAnalytics& sdk, int level) {
    sdk.LogEvent(AnalyticsEvents::Restart, Parameters::LevelRestart(level));
}

// Level 7 finished in 42 seconds is logged as level_complete with level = 7 and time_spent = 42.
void ProductAnalyticsExtensions::LogLevelComplete(IProductAnalytics& sdk, int level,
                                                  int secondsSpent) {
    sdk.LogEvent(AnalyticsEvents::LevelComplete, Parameters::LevelComplete(level, secondsSpent));
}

void ProductAnalyticsExtensions::LogLevelFail(IProductAnalytics& sdk, int level,
                                              const std::string& reason, int secondsSpent) {
    sdk.LogEvent(AnalyticsEvents::Fail, Parameters::LevelFail(level, reason, secondsSpent));
}

// Does not check for an earlier report in the same launch; AnalyticsSession::BeginGameStart is the
// flag that can tell a caller so.
void ProductAnalyticsExtensions::LogGameStart(IProductAnalytics& sdk, int sessionCount) {
    sdk.LogEvent(AnalyticsEvents::GameStart, Parameters::GameStart(sessionCount));
}

void ProductAnalyticsExtensions::LogInterstitialStart(IProductAnalytics& sdk,
                                                      const std::string& screen) {
    sdk.LogEvent(AnalyticsEvents::InterstitialStart, Parameters::InterstitialStart(screen));
}

void ProductAnalyticsExtensions::LogRewardedStart(IProductAnalytics& sdk,
                                                  const std::string& placement) {
    sdk.LogEvent(AnalyticsEvents::RewardStart, Parameters::RewardedStart(placement));
}

void ProductAnalyticsExtensions::LogRewardedShown(IProductAnalytics& sdk,
                                                  const std::string& placement) {
    sdk.LogEvent(AnalyticsEvents::RewardShown, Parameters::RewardedShown(placement));
}

}  // namespace mr
