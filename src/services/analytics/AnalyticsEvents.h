/*
 * Keeps the strings that identify analytics data as compile-time constants, so that every sender
 * using them spells them alike. The outer constants and the nested Params are separate sets, and
 * an event helper pairs a name from the first with a map keyed mostly from the second. The text
 * itself is what reaches the SDKs, so editing a literal changes the reported name even though the
 * code still compiles.
 */
#pragma once

namespace mr {

// The names of the game's analytics events, user properties and store keys, and of their
// parameters.
struct AnalyticsEvents {
    static constexpr const char* GameStart = "game_start";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* Fail = "fail";
    static constexpr const char* Restart = "restart";
    // Serves as a parameter key too: the game_start event carries its session count under it.
    static constexpr const char* SessionId = "session_id";
    static constexpr const char* RegDay = "reg_day";
    static constexpr const char* DaysInGame = "days_in_game";
    static constexpr const char* DaysAfter = "days_after";
    static constexpr const char* ShowViewAd = "ShowViewAd";
    static constexpr const char* MainMenu = "main_menu";
    static constexpr const char* CurrentSoft = "current_soft";
    static constexpr const char* LastLevel = "last_level";
    static constexpr const char* InterstitialStart = "InterstitialStart";
    static constexpr const char* RewardShown = "RewardShown";
    static constexpr const char* RewardStart = "RewardStart";
    // Attribution events.
    static constexpr const char* ReturningDay1 = "ret_1";

    struct Params {
        static constexpr const char* Level = "level";
        static constexpr const char* Reason = "reason";
        static constexpr const char* TimeSpent = "time_spent";
        static constexpr const char* AdNetwork = "ad_network";
        static constexpr const char* Placement = "placement";
        static constexpr const char* Screen = "screen";
    };
};

}  // namespace mr
