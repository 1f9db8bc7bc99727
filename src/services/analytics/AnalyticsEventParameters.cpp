/*
 * Builds the parameter map for each event as a braced list of key and value pairs, the keys coming
 * from the AnalyticsEvents constants. The functions keep no state and pass their arguments through
 * unchecked, so ranges and units are up to the caller.
 */
#include "services/analytics/AnalyticsEventParameters.h"

#include "services/analytics/AnalyticsEvents.h"

namespace mr::AnalyticsEventParameters {

using P = AnalyticsEvents::Params;

AnalyticsParameters LevelStart(int level) {
    return {{P::Level, level}};
}

AnalyticsParameters LevelRestart(int level) {
    return {{P::Level, level}};
}

AnalyticsParameters LevelComplete(int level, int secondsSpent) {
    return {{P::Level, level}, {P::TimeSpent, secondsSpent}};
}

AnalyticsParameters LevelFail(int level, const std::string& reason, int secondsSpent) {
    return {{P::Level, level}, {P::Reason, reason}, {P::TimeSpent, secondsSpent}};
}

AnalyticsParameters GameStart(int sessionCount) {
    // This key comes from AnalyticsEvents itself, not from Params, and it carries the count: a
    // sessionCount of 3 goes out as session_id = 3.
    return {{AnalyticsEvents::SessionId, sessionCount}};
}

AnalyticsParameters InterstitialStart(const std::string& screen) {
    return {{P::Screen, screen}};
}

AnalyticsParameters RewardedStart(const std::string& placement) {
    return {{P::Placement, placement}};
}

AnalyticsParameters RewardedShown(const std::string& placement) {
    return {{P::Placement, placement}};
}

AnalyticsParameters Ad(const std::string& network, const std::string& placement) {
    return {{P::AdNetwork, network}, {P::Placement, placement}};
}

}  // namespace mr::AnalyticsEventParameters
