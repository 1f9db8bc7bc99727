#include "player/health/PlayerHealthDisplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerRig.h"
#include "player/health/HealthDisplayRig.h"
#include "player/monsters/Evolution.h"

namespace mr {
namespace {

using test::PlayerRig;

// The rig's bands: start form 0..20, small 10..20 (size step 0.1), middle 15..30, big 25..40
// and last of its chain. The player starts with 15 health; the display sits under the runner.
class PlayerHealthDisplayTest : public ::testing::Test {
protected:
    PlayerHealthDisplayTest() {
        test::SetFields(*rig.boy, {{"_offsetY", 2.5f}});
        test::SetFields(*rig.small, {{"_offsetY", 3.0f}});
        test::SetFields(*rig.middle, {{"_offsetY", 3.5f}});
        test::SetFields(*rig.bigBody, {{"_offsetY", 4.0f}});
        display = test::AddHealthDisplay<PlayerHealthDisplay>(rig.world, rig.runner);
        rig.Frame();
    }
    Slider& Bar() const { return *display->Slider(); }
    std::string Text() const { return display->HealthValue()->Text(); }
    float Height() const { return display->GetTransform().LocalPosition().y; }
    void ExpectBar(float min, float max, float value) const {
        EXPECT_FLOAT_EQ(min, Bar().MinValue());
        EXPECT_FLOAT_EQ(max, Bar().MaxValue());
        EXPECT_FLOAT_EQ(value, Bar().Value());
    }

    PlayerRig rig;
    PlayerHealthDisplay* display = nullptr;
};

TEST_F(PlayerHealthDisplayTest, BarSpansTheEvolutionsBandAndTheWholeHealthOnTheLastOfAChain) {
    EXPECT_EQ(15, display->CurrenHealth());
    ExpectBar(0.0f, 20.0f, 15.0f);  // the start form, whose next threshold ends the bar

    rig.player->SetNextEvolution(rig.small);
    ExpectBar(10.0f, 20.0f, 15.0f);
    rig.player->ApplyHealth(5);  // 20: evolves into the middle body
    ASSERT_EQ(rig.middle, rig.player->CurrentMonster());
    ExpectBar(15.0f, 30.0f, 20.0f);
    EXPECT_EQ("20", Text());

    rig.player->ApplyHealth(25);  // 45: evolves into the big body, the last of its chain
    ASSERT_EQ(rig.bigBody, rig.player->CurrentMonster());
    ExpectBar(25.0f, 45.0f, 45.0f);
}

TEST_F(PlayerHealthDisplayTest, ResetMinValueKeepsTheFillAndMeasuresFromZero) {
    rig.player->SetNextEvolution(rig.middle);
    Evolution::Values band = PlayerRig::MiddleValues();
    band.CountHealthToBackEvolution = 10;
    band.CountHealthToNextEvolution = 30;
    Evolution wide(band);
    rig.player->Health().Change(3);  // 18
    display->OnEvolutionChanged(wide);
    ExpectBar(10.0f, 30.0f, 18.0f);  // fraction 0.4

    display->ResetMinValue();
    ExpectBar(0.0f, 45.0f, 18.0f);
}

TEST_F(PlayerHealthDisplayTest, ResetMinValueOfAnEmptyBarKeepsItsTop) {
    rig.player->SetNextEvolution(rig.small);
    rig.player->Health().Change(-6);  // 9, below the small body's band of 10..20
    ExpectBar(10.0f, 20.0f, 10.0f);

    display->ResetMinValue();
    ExpectBar(0.0f, 20.0f, 9.0f);
    EXPECT_EQ("9", Text());
}

TEST_F(PlayerHealthDisplayTest, SitsAtTheMonstersHeightAndFollowsHealsHitsAndRage) {
    EXPECT_FLOAT_EQ(2.5f, Height());
    rig.player->SetNextEvolution(rig.small);
    EXPECT_FLOAT_EQ(3.0f, Height());
    rig.player->ApplyHealth(1);
    EXPECT_FLOAT_EQ(3.1f, Height());
    rig.player->TakeDamage(3);
    rig.player->TakeDamage(1);
    EXPECT_FLOAT_EQ(2.9f, Height());
    rig.Frame();  // the after-frame step starts from the same offset
    EXPECT_FLOAT_EQ(2.9f, Height());

    rig.player->SetRageEvolution(*rig.small->Evolution());
    EXPECT_FLOAT_EQ(8.0f, Height());
    rig.player->TakeDamage(1);  // shrinks the monster in rage mode too
    EXPECT_FLOAT_EQ(7.9f, Height());
    rig.Frame();
    EXPECT_FLOAT_EQ(7.9f, Height());
    rig.player->ResetRagerEvolution();
    rig.Frame();  // back above the monster's own size
    EXPECT_FLOAT_EQ(2.8f, Height());

    rig.player->ApplyHealth(12);  // 23: evolves into the middle body
    EXPECT_FLOAT_EQ(3.5f, Height());
}

// A hit in rage that crosses the back threshold changes the monster only when rage ends; the
// monster taken then sets the height, not the one remembered from before rage.
TEST_F(PlayerHealthDisplayTest, TheMonsterTakenWhenRageEndsSetsTheHeight) {
    rig.player->SetNextEvolution(rig.middle);  // 15 health, on the middle body's back threshold
    rig.player->SetRageEvolution(*rig.middle->Evolution());
    rig.player->TakeDamage(1);
    ASSERT_EQ(rig.middle, rig.player->CurrentMonster()) << "no change of monster in rage";
    rig.Frame();
    rig.player->ResetRagerEvolution();
    ASSERT_EQ(rig.small, rig.player->CurrentMonster());
    rig.Frame();
    EXPECT_FLOAT_EQ(3.0f, Height());
}

TEST_F(PlayerHealthDisplayTest, ReEnablingListensToThePlayerButNoLongerToTheHealth) {
    rig.player->SetNextEvolution(rig.small);
    display->SetEnabled(false);
    rig.player->ApplyHealth(1);
    EXPECT_FLOAT_EQ(3.0f, Height());
    display->SetEnabled(true);

    rig.player->ApplyHealth(1);  // 17
    EXPECT_FLOAT_EQ(3.1f, Height());
    EXPECT_EQ("15", Text());
}

TEST_F(PlayerHealthDisplayTest, HidesWhenThePlayerDies) {
    rig.player->TakeDamage(15);
    EXPECT_FALSE(display->GetObject().ActiveSelf());
    EXPECT_EQ("0", Text());
}

TEST_F(PlayerHealthDisplayTest, FacesTheScenesCameraFromItsOffsetEveryFrame) {
    SceneObject* camera = rig.world.CreateObject("Camera");
    camera->AddComponent<Camera>();
    camera->GetTransform().SetPosition(Vec3(0.0f, 2.5f, -10.0f));
    PlayerHealthDisplay* late =
        test::AddHealthDisplay<PlayerHealthDisplay>(rig.world, rig.runner, "Late");
    late->SetMoveToCameraDistance(1.0f);
    rig.Frame(3);
    ASSERT_EQ(camera, late->Camera());
    const Vec3 runner = rig.runner->GetTransform().Position();
    const Vec3 expected =
        runner + Vec3(0.0f, 2.5f, 0.0f) +
        glm::normalize(camera->GetTransform().Position() - runner - Vec3(0.0f, 2.5f, 0.0f));
    EXPECT_NEAR(0.0f, glm::length(late->GetTransform().Position() - expected), 1e-3f);
}

}  // namespace
}  // namespace mr
