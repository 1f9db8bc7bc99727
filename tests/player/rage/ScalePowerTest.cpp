#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerRig.h"
#include "player/rage/ScalePower.h"

namespace mr {
namespace {

// The game's multiplier label in a screen canvas beside the player rig; hidden until shown.
struct PowerScene {
    PowerScene() {
        SceneObject* ui = rig.world.CreateObject("UI");
        ui->AddComponent<RectTransform>();
        ui->AddComponent<Canvas>();
        power =
            rig.world.Instantiate(*Template::Load("ScalePower"), ui)->GetComponent<ScalePower>();
        label = power->GetObject().Find("Factor")->GetComponent<TextLabel>();
        rig.Frame();
    }
    void Tap() {
        rig.Pointer(100.0f, true);
        rig.Frame();
        rig.Pointer(100.0f, false);
        rig.Frame();
    }

    test::PlayerRig rig;
    ScalePower* power = nullptr;
    TextLabel* label = nullptr;
};

// Steps of 0.1 show one decimal and never the float's rounding noise, up to 10 at most.
TEST(ScalePower, EveryTapAddsTheStepUpToTen) {
    PowerScene s;
    test::SetFields(*s.power, {{"_timeToHide", 100.0}});
    s.power->Show();
    const std::regex oneDecimal("x[0-9]+(\\.[0-9])?");
    for (int tap = 1; tap <= 95; ++tap) {
        s.Tap();
        ASSERT_TRUE(std::regex_match(s.label->Text(), oneDecimal)) << s.label->Text();
        if (tap == 1) {
            EXPECT_EQ(s.label->Text(), "x1.1");
        } else if (tap == 2) {
            EXPECT_EQ(s.label->Text(), "x1.2");
        } else if (tap == 9) {
            EXPECT_EQ(s.label->Text(), "x1.9");
        } else if (tap == 10) {
            EXPECT_EQ(s.label->Text(), "x2");
        }
    }
    EXPECT_EQ(s.label->Text(), "x10");
    EXPECT_EQ(s.power->GetCurrentValue(), 10.0f);
    EXPECT_EQ(s.power->GetCurrentCountTap(), 94.0f);
}

// Visible time adds up and is never reset: shown again, it hides on its next frame.
TEST(ScalePower, HidesOnceVisibleLongEnoughAndAtOnceWhenShownAgain) {
    PowerScene s;
    test::SetFields(*s.power, {{"_timeToHide", 0.5}});
    s.rig.Frame(40);
    s.power->Show();
    s.rig.Frame(29);
    EXPECT_TRUE(s.power->GetObject().ActiveSelf());
    s.rig.Frame(2);
    EXPECT_FALSE(s.power->GetObject().ActiveSelf());
    s.power->CallOperation("Show");
    s.rig.Frame();
    EXPECT_FALSE(s.power->GetObject().ActiveSelf());
    EXPECT_EQ(s.power->GetCurrentCountTap(), 0.0f);
}

}  // namespace
}  // namespace mr
