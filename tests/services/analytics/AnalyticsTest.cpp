/*
 * Launches a level scene on chosen dates and compares the records that the analytics component
 * sends, and what it leaves in the store. A launch reports the registration, session and days
 * since registration, and then the level's start; the level's ending or restart is reported when
 * it is raised. The rig keeps one store over several launches but builds a new world for each, so
 * stored values carry over while the recorder starts empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsRig.h"
#include "platform/log/Log.h"
#include "services/analytics/Analytics.h"

namespace mr {
namespace {

using test::AnalyticsRig;
using Lines = std::vector<std::string>;

const std::string Reason = Analytics::FailReason;

// The replacement characters stand in groups of three, two and five; the hyphen, the spaces and "=
// 0" are plain text. The reason is sent as it is, so a change here would change the event data.
TEST(Analytics, FailReasonIsTheReplacementCharacterText) {
    const std::string r = "\uFFFD";
    EXPECT_EQ(r + r + r + "-" + r + r + " " + r + r + r + r + r + " = 0", Reason);
}

// Past the twentieth level the start carries the serial number, the rest the scene's level;
// product analytics first, app metrics second; time is whole seconds since the scene began.
TEST(Analytics, LevelEventsCarryTheirLevelNumbersAndTimeSpent) {
    struct Case {
        const char* What;
        // A pointer to a member function lets each row raise a different end of the level on a rig
        // of its own.
        void (Level::*Raise)();
        Lines Expected;
    };
    const std::vector<Case> cases{
        {"won",
         &Level::TryLevelWon,
         {R"(product event level_complete {"level":3,"time_spent":12})",
          R"(metrics event level_complete {"level":3,"time_spent":12})"}},
        {"lost",
         &Level::TryLevelLost,
         {R"(product event fail {"level":3,"reason":")" + Reason + R"(","time_spent":12})",
          R"(metrics event fail {"level":3,"reason":")" + Reason + R"(","time_spent":12})"}},
        {"restarted",
         &Level::TryRestartLevel,
         {R"(product event restart {"level":3})", R"(metrics event restart {"level":3})"}},
    };
    for (const Case& c : cases) {
        AnalyticsRig rig;
        // Scene level 3 is played as the player's 23rd level. The two numbers differ so that the
        // test can tell which one an event carries: the start says 23, the others say 3.
        rig.Launch({2024, 3, 5}, 3, 23);
        // The launch report comes before the level's start, so the last two records are the
        // start's pair.
        const Lines started = rig.Lines(rig.Count() - 2);
        EXPECT_EQ((Lines{R"(product event level_start {"level":23})",
                         R"(metrics event level_start {"level":23})"}),
                  started);
        // 12.9 s after the scene was created (one frame has run).
        rig.World->Frame(12.9f - AnalyticsRig::Frame60);
        // Counted after the long frame, so only what the raise sends is compared. The 12.9 s are
        // cut to 12; rounding would give 13.
        const size_t before = rig.Count();
        (rig.TheLevel().*c.Raise)();
        EXPECT_EQ(c.Expected, rig.Lines(before)) << c.What;
    }
}

// Each launch: the date, the level of its first scene; then what the report sent.
TEST(Analytics, GameStartRegistersOnceAndReportsTheReturnOnce) {
    struct Launch {
        Date Today;
        int Level;
        Lines Expected;
    };
    // days_after counts from the first launch on 5 March: 0 on the same day, 1 on the 6th and 4 on
    // the 9th. ret_1 goes out on the 6th and is not repeated on the 9th. The session number rises
    // by one with each launch, whatever the date.
    const std::vector<Launch> launches{
        {{2024, 3, 5},
         1,
         {R"(product user_property reg_day {"value":"05/03/24","set_once":true})",
          R"(product event 05/03/24 {})", R"(product user_property session_id {"value":1})",
          R"(product user_property days_after {"value":0})",
          R"(product event game_start {"session_id":1})",
          R"(metrics event game_start {"session_id":1})"}},
        // Still on level 1 the same day: no new registration, no return yet.
        {{2024, 3, 5},
         1,
         {R"(product user_property session_id {"value":2})",
          R"(product user_property days_after {"value":0})",
          R"(product event game_start {"session_id":2})",
          R"(metrics event game_start {"session_id":2})"}},
        {{2024, 3, 6},
         1,
         {R"(product user_property session_id {"value":3})",
          R"(product user_property days_after {"value":1})",
          R"(product event game_start {"session_id":3})",
          R"(metrics event game_start {"session_id":3})", R"(attribution event ret_1 {})"}},
        {{2024, 3, 9},
         2,
         {R"(product user_property session_id {"value":4})",
          R"(product user_property days_after {"value":4})",
          R"(product event game_start {"session_id":4})",
          R"(metrics event game_start {"session_id":4})"}},
    };
    // One rig for the whole list, because each row builds on the store left by the rows above it.
    AnalyticsRig rig;
    for (const Launch& launch : launches) {
        rig.Launch(launch.Today, launch.Level);
        Lines sent = rig.Lines();
        // The level start and the app_open lines are taken out, which leaves just the launch
        // report to compare.
        std::erase_if(sent, [](const std::string& line) {
            return line.find("level_start") != std::string::npos ||
                   line.find("app_open") != std::string::npos;
        });
        EXPECT_EQ(launch.Expected, sent) << launch.Today.Iso();
    }
    // The same day, 5 March, is stored in two forms: day first with a short year under reg_day,
    // and month first with a time under days_in_game. Both still hold the first launch's date
    // after the launch on the 9th.
    EXPECT_EQ("05/03/24", rig.Store.GetString("reg_day"));
    EXPECT_EQ("03/05/2024 00:00:00", rig.Store.GetString("days_in_game"));
    EXPECT_EQ(4, rig.Store.GetInt("session_id"));
    EXPECT_EQ(1, rig.Store.GetInt("ReturningDay2"));
}

TEST(Analytics, GameStartRunsOncePerLaunchNotPerLevelScene) {
    AnalyticsRig rig;
    rig.Launch({2024, 3, 5});
    const size_t first = rig.Count();
    // Loads another level scene into the same world. It sends its own start pair, but no second
    // game_start, and the session number stays 1.
    rig.OpenLevel(2, 2);
    EXPECT_EQ((Lines{R"(product event level_start {"level":2})",
                     R"(metrics event level_start {"level":2})"}),
              rig.Lines(first));
    EXPECT_EQ(1, rig.Store.GetInt("session_id"));
}

TEST(Analytics, AStoredReturnIsNeverSentAgain) {
    AnalyticsRig rig;
    rig.Store.SetString("reg_day", "01/01/24");
    // Stands for a return sent by an earlier launch; the first launch that sends ret_1 leaves this
    // same value.
    rig.Store.SetInt("ReturningDay2", 1);
    rig.Launch({2024, 3, 5}, 4);
    for (const std::string& line : rig.Lines()) {
        EXPECT_EQ(std::string::npos, line.find("ret_1")) << line;
    }
}

// An edited store must not stop the report: the dates are kept aside and removed, and what
// they measured is left out of this launch.
TEST(Analytics, StoredDaysThatAreNoDatesAreKeptAsideAndSkipped) {
    AnalyticsRig rig;
    rig.Store.SetString("reg_day", "5 March");
    rig.Store.SetString("days_in_game", "yesterday");
    // Capturing starts before the launch, because the warnings are logged during it.
    LogCapture log;
    rig.Launch({2024, 3, 5}, 2);
    // The session is still counted and reported, while the registration and days_after lines are
    // absent. The level start says 1 although the scene plays level 2, because it carries the
    // serial number, which is 1 by default.
    EXPECT_EQ((Lines{R"(product user_property session_id {"value":1})",
                     R"(product event game_start {"session_id":1})",
                     R"(metrics event game_start {"session_id":1})",
                     R"(product event level_start {"level":1})",
                     R"(metrics event level_start {"level":1})"}),
              rig.Lines());
    int warnings = 0;
    for (const LogCapture::Line& line : log.Lines()) {
        warnings += line.Level == Log::Level::Warning;
    }
    // One warning for each of the two unreadable keys.
    EXPECT_EQ(2, warnings);
    EXPECT_TRUE(log.Contains("store key \"reg_day\" is unreadable"));
    EXPECT_TRUE(log.Contains("store key \"days_in_game\" is unreadable"));
    // The old text moves to a key with the suffix ".unreadable" and the original key goes away, so
    // the next launch does not meet the same bad value again.
    EXPECT_EQ("5 March", rig.Store.GetString("reg_day.unreadable"));
    EXPECT_EQ("yesterday", rig.Store.GetString("days_in_game.unreadable"));
    EXPECT_FALSE(rig.Store.HasKey("reg_day"));
    EXPECT_FALSE(rig.Store.HasKey("days_in_game"));
    EXPECT_FALSE(rig.Store.HasKey("ReturningDay2"));
}

}  // namespace
}  // namespace mr
