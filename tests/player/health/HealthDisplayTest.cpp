/*
 * Exercises a health display first alone in a bare world, then as part of the game's template. The
 * fixture shares one Health of 30 with the tests and counts the display's Damaged notices, but
 * leaves the two unconnected until a test calls Initialize. From then on, changes made to the
 * health are read back through the bar, the text, the active state and the count. The camera tests
 * need no health and drive the display by world frames alone.
 */
#include "player/health/HealthDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "player/health/Health.h"
#include "player/health/HealthDamageDisplay.h"
#include "player/health/HealthDisplayRig.h"

namespace mr {
namespace {

class HealthDisplayTest : public ::testing::Test {
protected:
    HealthDisplayTest() {
        display = test::AddHealthDisplay<HealthDisplay>(world, nullptr);
        damaged = display->Damaged.Connect([this] { ++damagedCount; });
    }
    std::string Text() const { return display->HealthValue()->Text(); }

    World world;
    std::shared_ptr<Health> health = std::make_shared<Health>(30);
    HealthDisplay* display = nullptr;
    int damagedCount = 0;
    // Declared last, so it is destroyed first, while the counter its handler writes and the world
    // holding the display still exist.
    Subscription damaged;
};

TEST_F(HealthDisplayTest, InitializeSpansTheBarFromZeroToThePresentValueWithoutADrop) {
    display->Initialize(health);
    EXPECT_EQ(0, damagedCount);  // nothing shown before, so the first value is no drop
    EXPECT_FLOAT_EQ(0.0f, display->Slider()->MinValue());
    EXPECT_FLOAT_EQ(30.0f, display->Slider()->MaxValue());
    EXPECT_FLOAT_EQ(30.0f, display->Slider()->Value());
    EXPECT_EQ("30", Text());
}

TEST_F(HealthDisplayTest, DamagedOnlyWhenTheShownValueDrops) {
    display->Initialize(health);
    struct Step {
        int delta;
        int shown;
        int damagedTotal;
    };
    // Starting from 30, the heal to 40 passes the starting value and raises nothing, and neither
    // does a change of 0. The last step ends on the starting 30 yet still counts, because a drop
    // is measured from the value shown just before, 39.
    const std::vector<Step> steps{{-5, 25, 1}, {15, 40, 1}, {0, 40, 1}, {-1, 39, 2}, {-9, 30, 3}};
    for (const Step& step : steps) {
        health->Change(step.delta);
        EXPECT_EQ(std::to_string(step.shown), Text()) << "after " << step.delta;
        EXPECT_EQ(step.damagedTotal, damagedCount) << "after " << step.delta;
    }
}

TEST_F(HealthDisplayTest, HidesAtZeroAndStillWritesLaterValues) {
    display->Initialize(health);
    health->Change(-30);
    EXPECT_FALSE(display->GetObject().ActiveSelf());
    EXPECT_EQ("0", Text());
    // The hidden display stays connected to the health, so its text follows while its object
    // remains inactive.
    health->Change(12);
    EXPECT_EQ("12", Text());
    EXPECT_FALSE(display->GetObject().ActiveSelf());  // never shown again
}

TEST_F(HealthDisplayTest, ADestroyedDisplayNoLongerListens) {
    display->Initialize(health);
    world.Destroy(&display->GetObject());
    // The handler count is read only after a frame has followed Destroy.
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(0u, health->ValueChanged().HandlerCount());
    health->Change(-5);  // reaches no freed display
}

TEST_F(HealthDisplayTest, InitializingAgainLeavesTheFirstHealth) {
    display->Initialize(health);
    auto other = std::make_shared<Health>(50);
    display->Initialize(other);
    EXPECT_EQ(0u, health->ValueChanged().HandlerCount());
    // The first health falls to 10 here; a handler left over from the first Initialize would
    // replace the 50 with that.
    health->Change(-20);
    EXPECT_EQ("50", Text());
}

TEST_F(HealthDisplayTest, FacesTheCameraAndMovesTowardsItEveryFrame) {
    SceneObject* camera = world.CreateObject("Camera");
    // A 3-4-5 triangle: the camera is 5 units from the display at the origin, which gives the unit
    // direction (0.6, 0, 0.8) below.
    camera->GetTransform().SetPosition(Vec3(3.0f, 0.0f, 4.0f));
    display->SetMoveToCameraDistance(0.5f);
    display->SetLookCameraTransform(&camera->GetTransform());
    world.Frame(1.0f / 60.0f);
    const Vec3 direction(0.6f, 0.0f, 0.8f);
    Transform& t = display->GetTransform();
    // Read from the camera: its forward points the way the camera looks at it.
    EXPECT_NEAR(0.0f, glm::length(t.Forward() + direction), 1e-5f);
    EXPECT_NEAR(0.0f, glm::length(t.Position() - direction * 0.5f), 1e-5f);
    world.Frame(1.0f / 60.0f);
    // The steps add up, since each frame moves on from the last position: 0.5 after one frame, 1.0
    // after two.
    EXPECT_NEAR(0.0f, glm::length(t.Position() - direction * 1.0f), 1e-5f);
}

TEST_F(HealthDisplayTest, WithoutACameraNeitherTurnsNorMoves) {
    // A distance is set so that only the missing camera can be what keeps the display in place.
    display->SetMoveToCameraDistance(0.5f);
    display->GetTransform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(Vec3(1.0f, 2.0f, 3.0f), display->GetTransform().Position());
    EXPECT_EQ(QuatIdentity, display->GetTransform().Rotation());
}

// The game's display template: the number and the bar are found in it, and a drop plays the
// damage clip while the damage display is enabled.
TEST(HealthDisplayTemplate, ShowsTheHealthAndPlaysTheDamageClipOnADrop) {
    World world;
    SceneObject* root = world.Instantiate(*Template::Load("HealthDisplay"));
    auto* display = root->GetComponent<HealthDisplay>();
    ASSERT_NE(nullptr, display);
    ASSERT_NE(nullptr, display->Slider());
    ASSERT_NE(nullptr, display->HealthValue());
    auto* clip = root->GetComponentInChildren<AnimationPlayer>();
    ASSERT_NE(nullptr, clip);
    auto health = std::make_shared<Health>(30);
    display->Initialize(health);
    EXPECT_EQ("30", display->HealthValue()->Text());
    EXPECT_FALSE(clip->IsPlaying());
    health->Change(5);
    EXPECT_FALSE(clip->IsPlaying());
    health->Change(-10);
    EXPECT_TRUE(clip->IsPlaying());

    // Stopped first, so that a playing clip after the next drop could only have been started by
    // that drop.
    clip->Stop();
    root->GetComponent<HealthDamageDisplay>()->SetEnabled(false);
    health->Change(-10);
    EXPECT_FALSE(clip->IsPlaying());
    // 30 + 5 - 10 - 10: the number is still written with the damage display off.
    EXPECT_EQ("15", display->HealthValue()->Text());
}

}  // namespace
}  // namespace mr
