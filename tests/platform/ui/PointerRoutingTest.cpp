/*
 * Plays scripted pointer input into small UI scenes and checks which button, handler or graphic
 * receives it. A test builds its elements under a canvas, connects counters to the clicks, runs
 * some frames of a press and release, and compares the counts; others ask UISystem directly for
 * the graphic or button at hand. Stacking order decides who is hit, so the order in which elements
 * are created is part of each setup. The positions are screen pixels on a 1080 x 1920 screen,
 * where (540, 960) is the centre.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UiTestScene.h"
#include "platform/core/WorldSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"

namespace mr {
namespace {

using test::PressRelease;
using test::UiTestScene;

// Counts pointer-down notices.
class PressCounter : public Component, public IPointerDownHandler {
    MR_COMPONENT(PressCounter)
public:
    // Presses and At are written together, so At holds the position of the latest press and stays
    // at zero until there is one.
    int Presses = 0;
    Vec2 At{0.0f};
    void OnPointerDown(const PointerEvent& e) override {
        ++Presses;
        At = e.Position;
    }
};

TEST(PointerRouting, ClickIsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* Name;
        Vec2 Press, Release;
        int LowClicks, HighClicks;
    };
    // These are the centres of the two buttons below: their anchors at 0.25 and 0.75 of the 1920
    // pixel height give 480 and 1440. The first case releases 150 right of and 50 above the
    // centre, inside the half extents of 200 and 100, so it still counts as a click.
    const Vec2 low{540, 480}, high{540, 1440};
    const Case cases[] = {
        {"same button", low, low + Vec2(150, 50), 1, 0},
        {"press on one, release on the other", low, high, 0, 0},
        {"press beside, release on a button", {10, 10}, high, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UiTestScene scene;
        int lowClicks = 0, highClicks = 0;
        // The subscriptions are held until the end of the pass, past the Play call. Being declared
        // after the counters and the scene, they are destroyed before both.
        std::vector<Subscription> keep;
        SceneObject* lowObject =
            scene.Element(scene.canvas, "Low", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {400, 200});
        lowObject->AddComponent<Image>();
        keep.push_back(lowObject->AddComponent<Button>()->OnClick.Connect([&] { ++lowClicks; }));
        SceneObject* highObject =
            scene.Element(scene.canvas, "High", {0.5f, 0.75f}, {0.5f, 0.75f}, {0, 0}, {400, 200});
        highObject->AddComponent<Image>();
        keep.push_back(highObject->AddComponent<Button>()->OnClick.Connect([&] { ++highClicks; }));
        scene.Play(PressRelease(c.Press, c.Release), 5);
        EXPECT_EQ(lowClicks, c.LowClicks);
        EXPECT_EQ(highClicks, c.HighClicks);
    }
}

TEST(PointerRouting, OverlayGroupBlocksOrLetsThePointerThrough) {
    struct Case {
        bool Blocks;
        bool Interactable;
        int Clicks;
    };
    // A full-screen panel drawn over the button: shown it eats the click; hidden (no
    // raycasts) it lets the click through, whatever its interactable switch says.
    const Case cases[] = {{true, true, 0}, {true, false, 0}, {false, false, 1}, {false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "blocks " << c.Blocks << " interactable " << c.Interactable);
        UiTestScene scene;
        int clicks = 0;
        SceneObject* b =
            scene.Element(scene.canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        b->AddComponent<Image>();
        Subscription s = b->AddComponent<Button>()->OnClick.Connect([&] { ++clicks; });
        // Anchors from (0, 0) to (1, 1) with no extra size stretch the overlay over the whole
        // canvas. It must be created after the button, because later siblings lie on top.
        SceneObject* overlay =
            scene.Element(scene.canvas, "Overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        overlay->AddComponent<Image>();
        auto* group = overlay->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(c.Blocks);
        group->SetInteractable(c.Interactable);
        scene.Play(PressRelease({540, 960}, {540, 960}), 5);
        EXPECT_EQ(clicks, c.Clicks);
    }
}

TEST(PointerRouting, NonInteractableButtonsIgnoreClicksButStillCatchThePointer) {
    struct Case {
        const char* Name;
        bool ButtonInteractable;
        bool GroupInteractable;
        bool GroupEnabled;
        int Clicks;
    };
    const Case cases[] = {
        {"interactable", true, true, true, 1},
        {"button switched off", false, true, true, 0},
        {"group not interactable", true, false, true, 0},
        {"disabled group has no effect", true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UiTestScene scene;
        int clicks = 0, below = 0;
        // A second button fills the screen behind the tested one. Its count must stay 0 in all
        // four cases: a switched-off button takes no click, but it still stops the pointer from
        // reaching what lies below.
        SceneObject* under = scene.Element(scene.canvas, "Under", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        under->AddComponent<Image>();
        Subscription s1 = under->AddComponent<Button>()->OnClick.Connect([&] { ++below; });
        // The group sits on a parent without a graphic, so the parent itself catches nothing and
        // the group acts only through the button inside it.
        SceneObject* screen = scene.Element(scene.canvas, "Screen", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* group = screen->AddComponent<CanvasGroup>();
        group->SetInteractable(c.GroupInteractable);
        group->SetEnabled(c.GroupEnabled);
        SceneObject* b =
            scene.Element(screen, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        b->AddComponent<Image>();
        auto* button = b->AddComponent<Button>();
        button->SetInteractable(c.ButtonInteractable);
        Subscription s2 = button->OnClick.Connect([&] { ++clicks; });
        scene.Play(PressRelease({540, 960}, {540, 960}), 5);
        EXPECT_EQ(clicks, c.Clicks);
        // IsInteractable combines the button's own switch with the enabled groups above it, so it
        // has to agree with whether the click arrived.
        EXPECT_EQ(button->IsInteractable(), c.Clicks == 1);
        EXPECT_EQ(below, 0);
    }
}

TEST(PointerRouting, PressReachesTheHandlerAboveTheGraphicHitAndLabelsLetThrough) {
    UiTestScene scene;
    SceneObject* holder = scene.Element(scene.canvas, "Holder", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The counter is on the parent while the pointer hits the child icon, so a press is counted
    // only if it is passed up the hierarchy from the graphic that was hit.
    auto* counter = holder->AddComponent<PressCounter>();
    SceneObject* icon = scene.Element(holder, "Icon", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    icon->AddComponent<Image>();
    // A label over the icon that is no raycast target, and one elsewhere that is.
    SceneObject* label =
        scene.Element(scene.canvas, "Label", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    label->AddComponent<TextLabel>()->SetText("x");
    SceneObject* blocker =
        scene.Element(scene.canvas, "Blocker", {0, 0}, {0, 0}, {500, 500}, {100, 100});
    blocker->AddComponent<TextLabel>()->SetRaycastTarget(true);
    holder->AddComponent<Image>()->SetRaycastTarget(false);

    EXPECT_EQ(scene.world.Require<UISystem>().Raycast({100, 100}), icon->GetComponent<Image>());
    // The extra script line presses at (500, 500) in frame 5, within the 7 frames played. The
    // blocker there is not a child of the holder, so that press must not climb to the counter:
    // Presses stays 1 and At keeps the first position.
    scene.Play(PressRelease({100, 100}, {100, 100}) +
                   "{\"frame\": 5, \"x\": 500, \"y\": 500, \"down\": true}\n",
               7);
    EXPECT_EQ(counter->Presses, 1);
    EXPECT_EQ(counter->At, Vec2(100, 100));
}

TEST(PointerRouting, LaterSiblingsAndHigherSortingOrderAreOnTop) {
    UiTestScene scene;
    SceneObject* first = scene.Element(scene.canvas, "First", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    SceneObject* second = scene.Element(scene.canvas, "Second", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* a = first->AddComponent<Image>();
    auto* b = second->AddComponent<Image>();
    UISystem& ui = scene.world.Require<UISystem>();
    EXPECT_EQ(ui.Raycast({5, 5}), b);
    // The list runs from back to front, so the graphic that Raycast prefers is the last one.
    EXPECT_EQ(ui.GraphicsOf(*scene.canvas->GetComponent<Canvas>()), (std::vector<Graphic*>{a, b}));

    // A second canvas made later is on top, until the first sorts above it.
    SceneObject* popup = scene.world.CreateObject("Popup");
    popup->AddComponent<RectTransform>();
    auto* popupCanvas = popup->AddComponent<Canvas>();
    SceneObject* cover = scene.Element(popup, "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* c = cover->AddComponent<Image>();
    EXPECT_EQ(ui.Raycast({5, 5}), c);
    scene.canvas->GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(ui.Raycast({5, 5}), b);
    // Canvases come in drawing order too: with sorting order 1 the scene's canvas moves behind the
    // popup in the list, which puts it on top on screen.
    EXPECT_EQ(ui.Canvases(),
              (std::vector<Canvas*>{popupCanvas, scene.canvas->GetComponent<Canvas>()}));
    // Inactive objects neither draw nor catch the pointer.
    second->SetActive(false);
    EXPECT_EQ(ui.Raycast({5, 5}), a);
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

TEST(PointerRouting, ButtonCentreFindsTheFirstUsableButtonOfAName) {
    test::UiTestScene scene;
    // A hidden "Ok" first, a usable one after it, and a button known by its component only.
    SceneObject* hidden =
        scene.Element(scene.canvas, "Ok", {0.25f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {100, 100});
    hidden->AddComponent<Image>();
    hidden->AddComponent<Button>();
    // An alpha of 0 makes this button count as hidden without making it inactive. It is passed
    // over while the other "Ok" is usable, yet can still be found when that one is gone.
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    SceneObject* shown =
        scene.Element(scene.canvas, "Ok", {0.75f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {100, 100});
    shown->AddComponent<Image>();
    shown->AddComponent<Button>();
    SceneObject* counted =
        scene.Element(scene.canvas, "Counted", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {100, 100});
    counted->AddComponent<Image>();
    counted->AddComponent<Button>();
    counted->AddComponent<PressCounter>();
    SceneObject* inactive =
        scene.Element(scene.canvas, "Gone", {0.5f, 0.25f}, {0.5f, 0.25f}, {0, 0}, {100, 100});
    inactive->AddComponent<Button>();
    inactive->SetActive(false);

    UISystem& ui = scene.world.Require<UISystem>();
    // The centre is in screen pixels: 0.75 * 1080 = 810 and 0.5 * 1920 = 960, which is the second
    // "Ok" and not the first.
    EXPECT_EQ(ui.ButtonCentre("Ok"), Vec2(810.0f, 960.0f));
    // No object has this name; the lookup matches the component type on "Counted".
    EXPECT_EQ(ui.ButtonCentre("PressCounter"), Vec2(540.0f, 480.0f));
    // Only a hidden one: it is still the one tapped (the tap then does nothing).
    shown->SetActive(false);
    EXPECT_EQ(ui.ButtonCentre("Ok"), Vec2(270.0f, 960.0f));
    // Unlike a hidden button, an inactive one is no fallback, so the answer is empty just as for
    // an unknown name.
    EXPECT_EQ(ui.ButtonCentre("Gone"), std::nullopt);
    EXPECT_EQ(ui.ButtonCentre("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// Holds the game while `Held` is set, as a full-screen ad does.
class GameHolder final : public WorldSystem {
public:
    explicit GameHolder(World&) {}
    bool Held = false;
    bool HoldsGame() const override { return Held; }
};

TEST(PointerRouting, AHeldGameLetsNoTapThroughToTheControlsBeneath) {
    struct Case {
        const char* Name;
        bool HeldAtPress, HeldAtRelease;
    };
    // A click needs both the press and the release to reach the button, so holding the game during
    // either one is enough to prevent it.
    const Case cases[] = {{"tap on the ad", true, true},
                          {"press before the ad, release on it", false, true},
                          {"press on the ad, release after it", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::UiTestScene scene;
        auto& holder = scene.world.Require<GameHolder>();
        SceneObject* object =
            scene.Element(scene.canvas, "Unlock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        object->AddComponent<Image>();
        int clicks = 0;
        Subscription count = object->AddComponent<Button>()->OnClick.Connect([&] { ++clicks; });
        std::istringstream in(R"({"frame": 1, "x": 540, "y": 960, "down": true}
{"frame": 3, "x": 540, "y": 960, "down": false}
)");
        scene.world.Require<Input>().SetSource(InputScript::Parse(in, "test"));
        for (int frame = 0; frame < 5; ++frame) {
            // The script presses in frame 1 and releases in frame 3, so the switch at frame 3
            // falls between them. Held is set before Frame runs, so the new state already covers
            // the release.
            holder.Held = frame < 3 ? c.HeldAtPress : c.HeldAtRelease;
            scene.world.Frame(1.0f / 60.0f);
        }
        EXPECT_EQ(0, clicks);
    }
}

}  // namespace
}  // namespace mr
