#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "ui/ScreensRig.h"
#include "ui/leaderboard/BotNames.h"
#include "ui/leaderboard/TopPosition.h"

namespace mr {
namespace {

using test::ScreensRig;

struct Row {
    int Score;
    int Position;
};

// The board of the game's template after `SetScore(score)` and its set-up frame, with the
// stored total and rank given (a negative value: not stored).
struct BoardRig : ScreensRig {
    BoardRig(int storedScore, int storedPosition, int score) {
        if (storedScore >= 0) {
            Store.SetInt(LeaderBoardScreen::SAVED_SCORE, storedScore);
        }
        if (storedPosition >= 0) {
            Store.SetInt(LeaderBoardScreen::SAVED_NUMVER_POSITION, storedPosition);
        }
        LeaderBoard->SetScore(score);
        LeaderBoard->Show();
        World.Frame(test::ScreensFrame);
    }
    TopPosition& RowAt(const std::string& name) const {
        return *Find("LeaderBoard/Card/Rows/" + name).GetComponent<TopPosition>();
    }
    Row Get(const std::string& name) const {
        return {RowAt(name).Score(), RowAt(name).NumberPosition()};
    }
    Animator& Climb() const { return *LeaderBoard->GetObject().GetComponent<Animator>(); }
};

void ExpectRows(const BoardRig& rig, const std::vector<std::pair<std::string, Row>>& rows) {
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rig.Get(name).Score, row.Score);
        EXPECT_EQ(rig.Get(name).Position, row.Position);
    }
}

TEST(LeaderBoard, FirstWinStartsAtTheBottomAndTheFirstStepClimbsOneRank) {
    BoardRig rig(-1, -1, 12);
    ExpectRows(rig, {{"Row0", {4, 4997}},
                     {"Row1", {3, 4998}},
                     {"Row2", {2, 4999}},
                     {"You", {0, 5000}},
                     {"Row3", {0, 5001}},
                     {"Row4", {0, 5002}},
                     {"Row5", {0, 5003}}});
    EXPECT_EQ(rig.RowAt("You").NameText(), "YOU");
    EXPECT_EQ(rig.Climb().Speed(), 0.0f);

    rig.LeaderBoard->SetNextValue();
    EXPECT_EQ(rig.Get("You").Score, 12);
    EXPECT_EQ(rig.Get("You").Position, 4999);
    // The overtaken bot is right below, with its name and score.
    EXPECT_EQ(rig.Get("Row3").Score, 2);
    EXPECT_EQ(rig.Get("Row3").Position, 5000);

    const std::vector<std::string>& names =
        rig.LeaderBoard->GetObject().GetComponent<BotNames>()->Names();
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ(names.front(), "Abigail");
    EXPECT_EQ(names.back(), "Chelsea");
    for (const char* row : {"Row0", "Row1", "Row2", "Row3", "Row4", "Row5"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), rig.RowAt(row).NameText()), names.end())
            << row << " is named " << rig.RowAt(row).NameText();
    }
}

// A stored rank counts only together with a stored total; bots below a player with points
// trail by 3 or 4 and then one each.
TEST(LeaderBoard, SetUpStartsFromTheStoredTotalAndRank) {
    struct Case {
        int StoredScore;
        int StoredPosition;
        Row Player;
    };
    for (const Case c : {Case{40, 3000, {40, 3000}}, Case{40, 0, {0, 5000}},
                         Case{0, 3000, {0, 5000}}, Case{40, -1, {0, 5000}}}) {
        SCOPED_TRACE(std::to_string(c.StoredScore) + " at " + std::to_string(c.StoredPosition));
        BoardRig rig(c.StoredScore, c.StoredPosition, 10);
        EXPECT_EQ(rig.Get("You").Score, c.Player.Score);
        EXPECT_EQ(rig.Get("You").Position, c.Player.Position);
        const int s = rig.LeaderBoard->CurrentScore();
        EXPECT_EQ(rig.Get("Row2").Score, s + 2);
        EXPECT_EQ(rig.Get("Row0").Score, s + 4);
        if (s > 0) {
            const int gap = s - rig.Get("Row3").Score;
            EXPECT_TRUE(gap == 3 || gap == 4) << gap;
            EXPECT_EQ(rig.Get("Row5").Score, rig.Get("Row3").Score - 2);
        } else {
            EXPECT_EQ(rig.Get("Row5").Score, 0);
        }
    }
}

// The climb starts after `_timeToStart`, runs through the animation, and stops on the first
// step after which the row above the player has more points than the total; only then are
// total and rank stored.
TEST(LeaderBoard, TheClimbStopsPastTheTotalAndStoresTheShownRank) {
    BoardRig rig(100, 1200, 80);
    int stops = 0;
    auto counting = rig.LeaderBoard->ClimbStopped.Connect([&](int score, int position) {
        ++stops;
        EXPECT_EQ(score, 180);
        EXPECT_EQ(position, rig.Get("You").Position);
    });
    rig.Run(0.3f);
    EXPECT_EQ(rig.Climb().Speed(), 0.0f);  // still waiting to start
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Climb().Speed() > 0.0f; }, 1.0f));
    EXPECT_EQ(rig.Store.GetInt(LeaderBoardScreen::SAVED_SCORE), 100);

    int lastAbove = rig.Get("Row2").Score;
    int steps = 0;
    while (!rig.LeaderBoard->Stopped() && steps < 10000) {
        const int position = rig.Get("You").Position;
        rig.World.Frame(test::ScreensFrame);
        if (rig.Get("You").Position != position && !rig.LeaderBoard->Stopped()) {
            lastAbove = rig.Get("Row2").Score;
            EXPECT_LE(lastAbove, 180);
        }
        ++steps;
    }
    ASSERT_TRUE(rig.LeaderBoard->Stopped());
    EXPECT_GT(rig.Get("Row2").Score, 180);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(rig.Climb().Speed(), 0.0f);
    EXPECT_EQ(rig.Store.GetInt(LeaderBoardScreen::SAVED_SCORE), 180);
    EXPECT_EQ(rig.Store.GetInt(LeaderBoardScreen::SAVED_NUMVER_POSITION), rig.Get("You").Position);
    EXPECT_LT(rig.Get("You").Position, 1200);
}

TEST(LeaderBoard, AStepCloseToTheTotalHalvesTheClimbSpeed) {
    struct Case {
        int AboveAfterStep;
        float Speed;
    };
    for (const Case c : {Case{75, 45.0f}, Case{70, 90.0f}}) {
        SCOPED_TRACE(c.AboveAfterStep);
        BoardRig rig(-1, -1, 100);
        rig.Climb().SetSpeed(90.0f);
        // Row 1 moves down to right above the player in the step.
        rig.RowAt("Row1").SetValue("Bot", c.AboveAfterStep, 4998);
        rig.LeaderBoard->SetNextValue();
        EXPECT_EQ(rig.Get("Row2").Score, c.AboveAfterStep);
        EXPECT_FLOAT_EQ(rig.Climb().Speed(), c.Speed);
    }
}

// Each step moves the bot rows down into their places from one row higher; the player's row
// stays where it is.
TEST(LeaderBoard, EveryStepSlidesTheBotRowsDownPastThePlayer) {
    BoardRig rig(-1, -1, 12);
    auto y = [&](const std::string& row) {
        return rig.Find("LeaderBoard/Card/Rows/" + row).GetTransform().LocalPosition().y;
    };
    const float row0 = y("Row0");
    const float row3 = y("Row3");
    const float you = y("You");
    rig.LeaderBoard->SetNextValue();
    EXPECT_FLOAT_EQ(y("Row0") - row0, y("Row3") - row3);
    EXPECT_GT(y("Row0"), row0);
    EXPECT_FLOAT_EQ(y("You"), you);
    rig.Run(0.2f);
    EXPECT_FLOAT_EQ(y("Row0"), row0);
    EXPECT_FLOAT_EQ(y("Row3"), row3);
}

}  // namespace
}  // namespace mr
