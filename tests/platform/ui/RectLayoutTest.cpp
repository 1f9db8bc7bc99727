#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/log/Log.h"
#include "platform/rendering/Screen.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/UISystem.h"

namespace mr {
namespace {

using test::UiTestScene;

void ExpectRect(const Rect& actual, Vec2 min, Vec2 max) {
    EXPECT_NEAR(actual.Min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.Min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.Max.x, max.x, 1e-3f);
    EXPECT_NEAR(actual.Max.y, max.y, 1e-3f);
}

TEST(RectLayout, AnchorsFollowTheScreenSize) {
    UiTestScene scene;
    // A panel stretched over the screen with a 10 px margin, a badge pinned to its top
    // right corner, and a bar across the panel's bottom fifth.
    SceneObject* panel = scene.Element(scene.canvas, "Panel", {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    SceneObject* badge = scene.Element(panel, "Badge", {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {1, 1});
    SceneObject* bar = scene.Element(panel, "Bar", {0, 0}, {1, 0.2f}, {0, 0}, {0, 0});
    struct Case {
        Vec2 Screen;
        Vec2 BadgeMin, BadgeMax, BarMax;
    };
    const Case cases[] = {
        {{1080, 1920}, {965, 1855}, {1065, 1905}, {1070, 10 + 1900 * 0.2f}},
        {{720, 1280}, {605, 1215}, {705, 1265}, {710, 10 + 1260 * 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Screen.x);
        scene.world.Require<Screen>().SetSize(c.Screen);
        scene.world.Require<UISystem>().RebuildLayout();
        ExpectRect(panel->GetComponent<RectTransform>()->ScreenRect(), {10, 10},
                   c.Screen - Vec2(10));
        ExpectRect(badge->GetComponent<RectTransform>()->ScreenRect(), c.BadgeMin, c.BadgeMax);
        ExpectRect(bar->GetComponent<RectTransform>()->ScreenRect(), {10, 10}, c.BarMax);
    }
    // The frame loop lays out again by itself when the screen changes.
    scene.world.Require<Screen>().SetSize({1080, 1920});
    scene.world.Frame(1.0f / 60.0f);
    ExpectRect(badge->GetComponent<RectTransform>()->ScreenRect(), {965, 1855}, {1065, 1905});
}

TEST(RectLayout, ReferenceResolutionScalesTheCanvas) {
    struct Case {
        Vec2 Screen;
        float Match;
        float Scale;
    };
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},   // half the reference either way
        {{1080, 960}, 0.0f, 1.0f},  // by width
        {{1080, 960}, 1.0f, 0.5f},  // by height
        {{1080, 960}, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases) {
        UiTestScene scene;
        scene.world.Require<Screen>().SetSize(c.Screen);
        auto* canvas = scene.canvas->GetComponent<Canvas>();
        // Scene files set these; the test sets them through the declared fields.
        Json fields = {{"_referenceResolution", {1080, 1920}}, {"_matchWidthOrHeight", c.Match}};
        LoadContext context;
        LoadFields(*canvas, fields, context);
        canvas->RebuildLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-5f);
        // A 100 x 100 reference-pixel box in the bottom left corner.
        SceneObject* box =
            scene.Element(scene.canvas, "Box", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0});
        ExpectRect(box->GetComponent<RectTransform>()->ScreenRect(), {0, 0}, Vec2(100 * c.Scale));
    }
}

TEST(RectLayout, ChangesAreLaidOutAtOnceAndTransformMovesAreKept) {
    UiTestScene scene;
    SceneObject* panel =
        scene.Element(scene.canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    SceneObject* child = scene.Element(panel, "Child", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    auto* panelLayout = panel->GetComponent<RectTransform>();
    auto* childLayout = child->GetComponent<RectTransform>();
    panelLayout->SetSizeDelta({400, 200});
    // The child, anchored to the panel's bottom left, moved with the grown panel.
    ExpectRect(childLayout->ScreenRect(), {340, 860}, {350, 870});

    // A tween moving the Transform (in screen pixels) moves the element, and a later rebuild
    // keeps the move instead of snapping back.
    child->GetTransform().SetPosition({400, 900, 0});
    ExpectRect(childLayout->ScreenRect(), {400, 900}, {410, 910});
    scene.world.Require<UISystem>().RebuildLayout();
    panelLayout->SetAnchoredPosition({0, 0});
    ExpectRect(childLayout->ScreenRect(), {400, 900}, {410, 910});
    EXPECT_EQ(childLayout->AnchoredPosition(), Vec2(60, 40));

    // Scale from the hierarchy applies around the pivot (pop-in animations).
    panel->GetTransform().SetLocalScale(Vec3(0.5f));
    ExpectRect(panelLayout->ScreenRect(), {440, 910}, {640, 1010});
}

TEST(RectLayout, WorldSpaceCanvasStaysWhereItIsPlaced) {
    World world;
    SceneObject* boss = world.CreateObject("Boss");
    SceneObject* display = world.CreateObject("HealthDisplay", boss);
    display->GetTransform().SetLocalPosition({0, 3, 0});
    display->GetTransform().SetLocalScale(Vec3(0.01f));
    display->SetActive(false);  // fields first, as a scene file sets them
    auto* layout = display->AddComponent<RectTransform>();
    layout->SetSizeDelta({200, 40});
    LoadContext context;
    LoadFields(*display->AddComponent<Canvas>(), Json{{"_worldSpace", true}}, context);
    display->SetActive(true);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(display->GetTransform().LocalPosition(), Vec3(0, 3, 0));
    auto corners = layout->WorldCorners();
    EXPECT_NEAR(corners[0].x, -1.0f, 1e-5f);
    EXPECT_NEAR(corners[2].y, 3.2f, 1e-5f);
}

TEST(RectLayout, UiObjectsWithoutALayoutAreRefusedLoudly) {
    LogCapture log;
    World world;
    world.CreateObject("Canvas")->AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains("Canvas on \"Canvas\" needs a RectTransform")) << log.Lines().size();
}

}  // namespace
}  // namespace mr
