#include <gtest/gtest.h>

#include "movement/input/Swipe.h"
#include "platform/ui/Button.h"
#include "player/PlayerRig.h"

namespace mr {
namespace {

// The start control on a UI button; a click is raised on the button directly.
class SwipeTest : public ::testing::Test {
protected:
    SwipeTest() {
        control = rig.world.CreateObject("StartControl");
        control->SetActive(false);
        button = control->AddComponent<Button>();
        swipe = control->AddComponent<Swipe>();
        swipe->SetPlayer(rig.player);
        control->SetActive(true);
        rig.Frame();
    }
    test::PlayerRig rig;
    SceneObject* control = nullptr;
    Button* button = nullptr;
    Swipe* swipe = nullptr;
};

TEST_F(SwipeTest, AClickStartsTheRunOnTheNextPassAndHidesTheControl) {
    button->OnClick.Raise();
    EXPECT_FALSE(control->ActiveSelf());
    EXPECT_FALSE(rig.move->CanMove());
    rig.Frame();
    EXPECT_TRUE(rig.move->CanMove());
    // Hidden, it no longer listens: a second click would start nothing twice.
    EXPECT_EQ(0u, button->OnClick.HandlerCount());
}

TEST_F(SwipeTest, ADisabledControlIgnoresClicks) {
    swipe->SetEnabled(false);
    button->OnClick.Raise();
    rig.Frame();
    EXPECT_FALSE(rig.move->CanMove());
    EXPECT_TRUE(control->ActiveSelf());
    swipe->SetEnabled(true);
    EXPECT_EQ(1u, button->OnClick.HandlerCount());
}

}  // namespace
}  // namespace mr
