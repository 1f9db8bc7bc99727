/*
 * Steps a World by hand, one sixtieth of a second at a time, to check the timing of two pop
 * animations, a reward that counts up and the single report of a lost level. PopRig builds a panel
 * with a child that carries the animation; the tests hide or show the panel's element, then read
 * the child's scale beside the panel's opacity. The other two tests build their objects inline and
 * drive them by switching the root object on and off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PathContext.h"
#include "frame/level/Level.h"
#include "platform/core/World.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/animations/HideDisappearanceAnimation.h"
#include "ui/animations/RestartLevelDisplay.h"
#include "ui/animations/RewardDisplay.h"
#include "ui/animations/ShowAppearanceAnimation.h"
#include "ui/statemachine/CanvasGroupElement.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// A UI element with a pop animation on a child panel; the scene reference is set as a scene
// file would set it.
template <class Animation>
struct PopRig {
    World world;
    CanvasGroupElement* element = nullptr;
    Animation* animation = nullptr;

    PopRig() {
        SceneObject* object = world.CreateObject("Panel");
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasGroup>();
        element = object->AddComponent<CanvasGroupElement>();
        SceneObject* body = world.CreateObject("Body", object);
        body->AddComponent<RectTransform>();
        // The body is inactive while the animation is added and its reference loaded, so the
        // component first becomes active with _canvasGroupElement already set. The path "."
        // resolves to the panel, which is the context's root.
        body->SetActive(false);
        animation = body->AddComponent<Animation>();
        test::PathContext context(object);
        LoadFields(*animation, Json{{"_canvasGroupElement", "."}}, context);
        body->SetActive(true);
        world.Frame(Frame60);
    }
    float Scale() const { return animation->GetTransform().LocalScale().x; }
    float Alpha() const {
        return element->GetObject().template GetComponent<CanvasGroup>()->Alpha();
    }
    void Run(float seconds) {
        // Rounds to the nearest whole frame, because float division can land just under an integer
        // and a plain cast would then drop a frame. 1.95 s gives 117 frames and 0.3 s gives 18.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame60)); ++i) {
            world.Frame(Frame60);
        }
    }
};

// Opacity is 1 at once while the scale is still 0, so only the scale hides the panel during the
// wait. The checks fall at about 1.95, 2.25 and 2.55 s: before, during and after the growth.
TEST(UiAnimations, ShownElementIsVisibleAtScaleZeroForTwoSecondsThenGrows) {
    PopRig<ShowAppearanceAnimation> rig;
    rig.element->Hide();
    rig.element->Show();
    EXPECT_EQ(0.0f, rig.Scale());
    EXPECT_EQ(1.0f, rig.Alpha());
    rig.Run(1.95f);
    EXPECT_EQ(0.0f, rig.Scale());
    rig.Run(0.3f);
    EXPECT_GT(rig.Scale(), 0.0f);
    EXPECT_LT(rig.Scale(), 1.0f);
    rig.Run(0.3f);
    EXPECT_FLOAT_EQ(1.0f, rig.Scale());
}

// The element must stay active and opaque until the shrinking ends, since deactivating it at once
// would cut the animation off.
TEST(UiAnimations, HiddenElementStaysForTwoSecondsShrinksThenGoesInactive) {
    PopRig<HideDisappearanceAnimation> rig;
    rig.element->Hide();
    EXPECT_EQ(1.0f, rig.Scale());
    EXPECT_EQ(1.0f, rig.Alpha());
    rig.Run(1.95f);
    EXPECT_EQ(1.0f, rig.Scale());
    EXPECT_TRUE(rig.element->GetObject().ActiveSelf());
    rig.Run(0.3f);
    EXPECT_GT(rig.Scale(), 0.0f);
    EXPECT_LT(rig.Scale(), 1.0f);
    rig.Run(0.3f);
    EXPECT_EQ(0.0f, rig.Alpha());
    EXPECT_FALSE(rig.element->GetObject().ActiveSelf());
}

TEST(UiAnimations, RewardCountsUpToTheTruncatedProductAndStops) {
    World world;
    SceneObject* object = world.CreateObject("Reward");
    object->SetActive(false);
    auto* display = object->AddComponent<RewardDisplay>();
    auto label = [&](const char* name) {
        SceneObject* o = world.CreateObject(name, object);
        o->AddComponent<RectTransform>();
        return o->AddComponent<TextLabel>();
    };
    TextLabel* score = label("Score");
    TextLabel* factor = label("Factor");
    TextLabel* reward = label("Amount");
    SceneObject* buttonObject = world.CreateObject("Continue", object);
    buttonObject->AddComponent<RectTransform>();
    buttonObject->AddComponent<Button>();
    buttonObject->SetActive(false);
    test::PathContext context(object);
    LoadFields(*display,
               Json{{"_scoreText", "Score"},
                    {"_factorText", "Factor"},
                    {"_rewardText", "Amount"},
                    {"_button", "Continue"},
                    {"_totalTime", 1.0f}},
               context);
    // Both factors lose their fraction before the multiplication: 12 x 2 = 24, whereas 12.9 x 2.7
    // would give 34. The labels still show the unrounded inputs. The value is set while the object
    // is inactive, before the count can run.
    display->SetValue(12.9f, 2.7f);
    EXPECT_EQ(24, display->TargetValue());
    EXPECT_EQ("12.9", score->Text());
    EXPECT_EQ("2.7", factor->Text());
    object->SetActive(true);
    // 120 frames are two seconds, twice the _totalTime of one second, so the count has ended and
    // the button has appeared by the checks below.
    for (int i = 0; i < 120; ++i) {
        world.Frame(Frame60);
    }
    // 49 steps of 0.02 s below the total time: 24 x 0.98, shown truncated.
    EXPECT_EQ("23", reward->Text());
    EXPECT_TRUE(buttonObject->ActiveSelf());
}

TEST(UiAnimations, LossIsReportedOnceWhenTheRestartDisplayFirstRuns) {
    World world;
    auto* level = world.CreateObject("Level")->AddComponent<Level>();
    int losses = 0;
    Subscription count = level->LevelLost.Connect([&] { ++losses; });
    SceneObject* lose = world.CreateObject("Lose");
    lose->SetActive(false);
    lose->AddComponent<RestartLevelDisplay>();
    world.Frame(Frame60);
    EXPECT_EQ(0, losses);
    lose->SetActive(true);
    world.Frame(Frame60);
    // Switching the display off and on again must not report a second loss, so the counter has to
    // stay at 1 after the next frame.
    lose->SetActive(false);
    lose->SetActive(true);
    world.Frame(Frame60);
    EXPECT_EQ(1, losses);
}

}  // namespace
}  // namespace mr
