/*
 * Drives a player built in code through damage, healing, evolution, rage, death and gates, and
 * checks the current body, its scale, the camera and the order of the events raised. The fixture
 * journals the player's events as strings in one list, so the order between different signals can
 * be compared. Health, size and evolution change within the call itself, so many tests run no
 * further frame; those about starting to move and standing still after death do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/PlayerRig.h"

namespace mr {
namespace {

using test::PlayerRig;

// Health bands: start form 0..20, small 10..20 (size 1..2, camera 4..6), middle 15..30,
// big 25..40. The player starts with 15 health as the start form.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        // Runs the rig's first frame before anything is connected, so whatever the start raises
        // stays out of the journal.
        rig.Frame();
        journal += rig.player->Dead.Connect([this] { entries.push_back("Dead"); });
        journal += rig.player->ScaleChanged.Connect(
            [this](float step) { entries.push_back("ScaleChanged " + std::to_string(step)); });
        journal += rig.player->Evolved.Connect([this](Vec3) { entries.push_back("Evolved"); });
        journal += rig.player->EvolutionChanged.Connect(
            [this](Evolution&) { entries.push_back("EvolutionChanged"); });
    }
    // The small body current, at its own size 1.5 and 15 health.
    void BecomeSmall() {
        // The switch itself raises events, so the journal is cleared afterwards; the size is set
        // after the switch and lies in the middle of the range 1..2.
        rig.player->SetNextEvolution(rig.small);
        rig.small->GetTransform().SetLocalScale(Vec3(1.5f));
        entries.clear();
    }
    int Health() { return rig.player->Health().CurrentValue(); }
    float Scale(const Monster* m) const { return m->GetTransform().LocalScale().x; }
    // Reads the parameter asked of the state machine, not the state it is playing, so a request
    // shows without running a frame.
    bool Requested(Monster* m, const char* parameter) {
        return m->GetObject().GetComponent<Animator>()->GetBool(parameter);
    }

    PlayerRig rig;
    std::vector<std::string> entries;
    SubscriptionSet journal;
};

TEST_F(PlayerTest, OneSizeAndCameraStepPerHitWhateverTheDamage) {
    BecomeSmall();
    // One step is the evolution's range divided by the width of its health band: (2 - 1) / (20 -
    // 10) = 0.1 for size and (6 - 4) / (20 - 10) = 0.2 for camera height.
    ASSERT_FLOAT_EQ(0.1f, rig.player->ChangeSizeOfCurrentMonster());
    ASSERT_FLOAT_EQ(0.2f, rig.player->ChangeCameraOffset());
    rig.player->ApplyHealth(4);  // 19: grow one step
    EXPECT_FLOAT_EQ(1.6f, Scale(rig.small));
    EXPECT_FLOAT_EQ(5.2f, rig.camera->FollowOffset().y);
    // Seven damage takes off the same single step as one damage does: size 1.6 to 1.5 here, then
    // 1.5 to 1.4 below.
    rig.player->TakeDamage(7);  // 12
    EXPECT_FLOAT_EQ(1.5f, Scale(rig.small));
    rig.player->TakeDamage(1);  // 11
    EXPECT_FLOAT_EQ(1.4f, Scale(rig.small));
    EXPECT_FLOAT_EQ(4.8f, rig.camera->FollowOffset().y);
    EXPECT_FLOAT_EQ(-10.0f, rig.camera->FollowOffset().z);
    EXPECT_EQ(11, Health());
    // The event carries the signed step, not the new size; std::to_string prints it with six
    // decimals.
    EXPECT_EQ((std::vector<std::string>{"ScaleChanged 0.100000", "ScaleChanged -0.100000",
                                        "ScaleChanged -0.100000"}),
              entries);
    // No damage: no step, no event, only the check.
    rig.player->TakeDamage(0);
    EXPECT_FLOAT_EQ(1.4f, Scale(rig.small));
    EXPECT_EQ(3u, entries.size());
}

TEST_F(PlayerTest, SizeAndCameraHeightStayInTheEvolutionsRange) {
    BecomeSmall();
    struct Case {
        float Scale;
        float Height;
        bool Heal;
        float ExpectedScale;
        float ExpectedHeight;
    };
    // The first two cases would overshoot: 1.95 + 0.1 = 2.05 is held at 2.0 and 5.9 + 0.2 = 6.1 at
    // 6.0, while 1.05 - 0.1 = 0.95 is held at 1.0 and 4.1 - 0.2 = 3.9 at 4.0. The third starts at
    // the upper limits and must stay there.
    for (const Case& c : {Case{1.95f, 5.9f, true, 2.0f, 6.0f}, Case{1.05f, 4.1f, false, 1.0f, 4.0f},
                          Case{2.0f, 6.0f, true, 2.0f, 6.0f}}) {
        // Brings health back to 15 before each case, so that one point up or down (16 or 14) stays
        // inside the band 10..20 and no evolution swaps the body.
        rig.player->Health().Change(15 - Health());
        rig.small->GetTransform().SetLocalScale(Vec3(c.Scale));
        rig.camera->SetFollowOffset(Vec3(1.0f, c.Height, -10.0f));
        if (c.Heal) {
            rig.player->ApplyHealth(1);
        } else {
            rig.player->TakeDamage(1);
        }
        EXPECT_FLOAT_EQ(c.ExpectedScale, Scale(rig.small)) << c.Scale;
        EXPECT_FLOAT_EQ(c.ExpectedScale, rig.small->GetTransform().LocalScale().z);
        EXPECT_FLOAT_EQ(c.ExpectedHeight, rig.camera->FollowOffset().y) << c.Height;
        EXPECT_FLOAT_EQ(1.0f, rig.camera->FollowOffset().x);
    }
}

TEST_F(PlayerTest, ThresholdsReachedExactlyEvolveOneStep) {
    BecomeSmall();
    rig.player->ApplyHealth(5);  // 20: the small body's next threshold
    EXPECT_EQ(rig.middle, rig.player->CurrentMonster());
    EXPECT_FALSE(rig.small->GetObject().ActiveSelf());
    EXPECT_TRUE(rig.middle->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(65.0f, rig.camera->FieldOfView());
    EXPECT_EQ(rig.middle->Evolution(), rig.player->CurrentEvolution());
    // The body grows before the thresholds are checked, so the size step of the old body is
    // announced ahead of the evolution.
    EXPECT_EQ((std::vector<std::string>{"ScaleChanged 0.100000", "Evolved", "EvolutionChanged"}),
              entries);
    // 40 is above both of the middle body's thresholds: still one step per check.
    rig.player->ApplyHealth(20);
    EXPECT_EQ(rig.bigBody, rig.player->CurrentMonster());
    rig.player->TakeDamage(15);  // 25: the big body's back threshold, and its back has a back
    EXPECT_EQ(rig.middle, rig.player->CurrentMonster());
}

TEST_F(PlayerTest, AFirstEvolutionNeverFallsBackToTheStartForm) {
    BecomeSmall();
    rig.player->TakeDamage(10);  // 5, below the back threshold of 10
    // The back monster of the small body is the start form, which has no back monster of its own;
    // such a step back is refused, and the hit only shrinks the body by one step.
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    EXPECT_FLOAT_EQ(1.4f, Scale(rig.small));
    // Asking directly for the start form, or for no body at all, is ignored as well.
    rig.player->SetNextEvolution(rig.boy);
    rig.player->SetNextEvolution(nullptr);
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
}

TEST_F(PlayerTest, RageModeRefusesEvolutionAndKeepsTheRememberedSize) {
    BecomeSmall();
    rig.player->ApplyHealth(1);  // 16, size 1.6 remembered
    Evolution rage(Evolution::Values{.MoveSpeed = 12.0f, .MinScale = 3.0f});
    std::vector<float> offsets;
    journal += rig.player->RageEvolutionSet.Connect([&](float o) { offsets.push_back(o); });
    rig.player->SetRageEvolution(rage);
    EXPECT_TRUE(rig.player->IsRange());
    EXPECT_EQ(std::vector<float>{8.0f}, offsets);
    // The rage evolution's smallest scale is put on the current body, while the size of 1.6 stays
    // remembered apart from it.
    EXPECT_FLOAT_EQ(3.0f, Scale(rig.small));
    entries.clear();
    // A stickman heals without growing; the check brings back the remembered size.
    rig.player->ApplyHealth(10);  // 26, above the next threshold
    EXPECT_FLOAT_EQ(1.6f, Scale(rig.small));
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    EXPECT_TRUE(entries.empty());
    // A hit shrinks the remembered size, not the rage scale, and the check shows that size.
    rig.player->SetRageEvolution(rage);
    rig.player->TakeDamage(1);  // 25
    // 1.6 - 0.1 = 1.5; a step taken from the rage scale would have given 2.9.
    EXPECT_FLOAT_EQ(1.5f, Scale(rig.small));
    EXPECT_FLOAT_EQ(1.5f, rig.small->CurrentScale());
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    rig.player->ResetRagerEvolution();
    EXPECT_FALSE(rig.player->IsRange());
    // Leaving rage catches up on the refused evolution: 25 health is past the small body's next
    // threshold of 20.
    EXPECT_EQ(rig.middle, rig.player->CurrentMonster());
}

TEST_F(PlayerTest, DeathRaisesDeadOnceThenScaleChangedAndShowsTheStartFormDying) {
    BecomeSmall();
    // Starts the run first, so that the checks below show death switching movement off rather than
    // it never having been on.
    rig.move->StartLevel();
    rig.player->TakeDamage(12);  // 3
    entries.clear();
    rig.player->TakeDamage(3);  // 0
    EXPECT_EQ((std::vector<std::string>{"Dead", "ScaleChanged -0.100000"}), entries);
    EXPECT_TRUE(rig.player->IsDie());
    // The current monster is still the small body although it is hidden and the start form is the
    // one shown dying, so after death the current monster is not the visible one.
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    EXPECT_FALSE(rig.small->GetObject().ActiveSelf());
    EXPECT_TRUE(rig.boy->GetObject().ActiveSelf());
    EXPECT_TRUE(Requested(rig.boy, "Die"));
    EXPECT_FALSE(rig.move->CanMove());
    EXPECT_FALSE(rig.input->CanMove());
    const float distance = rig.movement->DistanceTravelled();
    rig.Frame(10);
    EXPECT_FLOAT_EQ(distance, rig.movement->DistanceTravelled());
    // Every further fatal change dies again; no evolution after death.
    rig.player->TakeDamage(1);
    rig.player->SetNextEvolution(rig.middle);
    EXPECT_EQ(2, std::count(entries.begin(), entries.end(), "Dead"));
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
}

TEST_F(PlayerTest, StartMoveTakesEffectOnTheNextSchedulerPass) {
    rig.player->StartMove();
    EXPECT_FALSE(rig.move->CanMove());
    rig.Frame();
    EXPECT_TRUE(rig.move->CanMove());
    EXPECT_TRUE(rig.input->CanMove());
    EXPECT_TRUE(Requested(rig.boy, "Run"));
}

TEST_F(PlayerTest, AJumpingMonsterIsNotSentRunningByTheRunStart) {
    // A jump makes the monster ignore later requests to run, so the start of the run frees
    // movement but leaves the animation alone.
    rig.boy->RequiredAnimator().Jump();
    rig.player->StartMove();
    rig.Frame();
    EXPECT_TRUE(rig.move->CanMove());
    EXPECT_FALSE(Requested(rig.boy, "Run"));
}

TEST_F(PlayerTest, GateHandsOverTheFirstBodyOfTheSameKind) {
    // The gate's model is a separate object outside the runner; only its kind is used to pick one
    // of the player's own first bodies.
    SceneObject* templateObject = rig.world.CreateObject("GateModel");
    templateObject->SetActive(false);
    auto* shown = templateObject->AddComponent<AhrimanSmall>();
    rig.boy->ApplyMonsterFromGate(*shown);
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    entries.clear();
    // The current body again: it is switched off and on in place and the events repeat.
    rig.small->ApplyMonsterFromGate(*shown);
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
    EXPECT_TRUE(rig.small->GetObject().ActiveSelf());
    EXPECT_EQ((std::vector<std::string>{"Evolved", "EvolutionChanged"}), entries);
    // A kind the player has no first body of is refused loudly and changes nothing.
    auto* other = templateObject->AddComponent<StormHoundSmall>();
    EXPECT_THROW(rig.small->ApplyMonsterFromGate(*other), std::invalid_argument);
    EXPECT_EQ(rig.small, rig.player->CurrentMonster());
}

TEST_F(PlayerTest, BadEvolutionBandIsReportedNotDividedBy) {
    // A band of 10..10 has zero width, which the step calculation would divide by. Setting it and
    // evolving into it are accepted; the error comes with the first hit that needs a step.
    rig.small->SetEvolution(std::make_shared<Evolution>(
        Evolution::Values{.CountHealthToNextEvolution = 10, .CountHealthToBackEvolution = 10}));
    rig.player->SetNextEvolution(rig.small);
    EXPECT_THROW(rig.player->TakeDamage(1), std::logic_error);
}

}  // namespace
}  // namespace mr
