#pragma once

#include <string>

#include "platform/sdk/AnalyticsValue.h"

namespace mr {

// The parameters of each game event, built fresh for every send and shared by the product
// analytics and app metrics helpers, so both SDKs always get the same map.
namespace AnalyticsEventParameters {

AnalyticsParameters LevelStart(int level);
AnalyticsParameters LevelRestart(int level);
AnalyticsParameters LevelComplete(int level, int secondsSpent);
AnalyticsParameters LevelFail(int level, const std::string& reason, int secondsSpent);
AnalyticsParameters GameStart(int sessionCount);
AnalyticsParameters InterstitialStart(const std::string& screen);
AnalyticsParameters RewardedStart(const std::string& placement);
AnalyticsParameters RewardedShown(const std::string& placement);
AnalyticsParameters Ad(const std::string& network, const std::string& placement);

}  // namespace AnalyticsEventParameters

}  // namespace mr
