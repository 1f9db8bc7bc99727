/*
 * Instantiates the MonsterCube template in a fresh world and steps it at 60 frames a second, first
 * without a monster and then with one. Activate has something to light only once Show has put a
 * display under Top, so the second test calls Show first and then samples the glow's colour as
 * frames advance the time.
 */
#include <gtest/gtest.h>

#include "finisher/FinisherMonsterModel.h"
#include "finisher/MonsterCube.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/monsters/MonsterView.h"

namespace mr {
namespace {

TEST(MonsterCube, ActivateBeforeAnyShowDoesNothing) {
    World world;
    MonsterCube* cube =
        world.Instantiate(*Template::Load("MonsterCube"))->GetComponent<MonsterCube>();
    world.Frame(1.0f / 60.0f);
    cube->Activate();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(cube->MonsterModel(), nullptr);
    EXPECT_TRUE(cube->GetObject().Find("Top")->GetTransform().Children().empty());
}

// The cube places a monster display on top, shows the monster on it, and its glow reaches the
// target colour over the display's duration (0.4 s), not before.
TEST(MonsterCube, ShowsTheMonsterAndActivateLightsTheGlow) {
    World world;
    SceneObject* object = world.Instantiate(*Template::Load("MonsterCube"));
    MonsterCube* cube = object->GetComponent<MonsterCube>();
    world.Frame(1.0f / 60.0f);
    const auto view = Resources::Load<MonsterView>("MonsterViews/StormHound");
    cube->Show(*view);

    FinisherMonsterModel* model = cube->MonsterModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(&model->GetTransform().Parent()->GetObject(), object->Find("Top"));
    SceneObject& display = model->GetObject();
    EXPECT_EQ(display.Find("Sign/Name")->GetComponent<TextLabel>()->Text(), view->Name);
    EXPECT_EQ(display.Find("ModelRoot")->GetTransform().Children().size(), 1u);

    Image* glow = display.Find("Glow")->GetComponent<Image>();
    const Color start = glow->GetColor();
    const Color target{1.0f, 0.85f, 0.2f, 0.9f};
    cube->Activate();
    // Twelve frames make 0.2 s, half the duration, so the alpha must lie strictly between its
    // start and its target.
    for (int frame = 0; frame < 12; ++frame) {
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_GT(glow->GetColor().A, start.A);
    EXPECT_LT(glow->GetColor().A, target.A);
    // With these, 32 frames or about 0.53 s have passed, beyond the 24 frames that make 0.4 s, so
    // the glow must rest exactly on the target.
    for (int frame = 0; frame < 20; ++frame) {
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(glow->GetColor(), target);
}

}  // namespace
}  // namespace mr
