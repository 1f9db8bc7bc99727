/*
 * Exercises the finisher's multiplier walls: how a line numbers them, what lets a visitor pass
 * one, and how colour, particles, label and breakable slab respond. Most tests build one wall from
 * the game's template and drive it directly, either by raising its trigger event or by calling
 * ApplyToPlayer. The tests that carry a volume through walls rely on physics steps to deliver the
 * same trigger. Amounts flow from FinisherData and the configured step into each wall, then to its
 * label and to the listeners of Activated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "finisher/BossPart.h"
#include "finisher/FinisherMultiplier.h"
#include "finisher/FinisherMultiplierAmountView.h"
#include "finisher/FinisherWall.h"
#include "finisher/MultipliersConfiguration.h"
#include "finisher/MultipliersLine.h"
#include "frame/boot/GameLayers.h"
#include "frame/save/FinisherData.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/TextLabel.h"
#include "track/relays/EventCollider.h"

namespace mr {
namespace {

// A third of the template's 0.3 s colour change, so one frame advances the blend by exactly one
// third.
constexpr float Frame = 0.1f;

// One wall of the game's template, with component fields replaced through `overrides`.
SceneObject* MakeWall(World& world, const Json& overrides = Json::array()) {
    // Each override names an object by its path inside the wall, with an empty path for the wall
    // itself, then a component type and the fields to replace.
    Json object = {{"name", "Wall"}, {"template", "Finisher/MultiplierWall"}};
    object["overrides"] = overrides;
    return world.Instantiate(Template("Wall", "", object));
}

std::string Label(SceneObject& wall) {
    return wall.Find("Sign/Amount")->GetComponent<TextLabel>()->Text();
}

// A volume that may enter a wall: a boss part with its body, or anything else.
Collider& Visitor(World& world, bool bossPart) {
    SceneObject* object = world.CreateObject(bossPart ? "BossArm" : "Runner");
    if (bossPart) {
        object->AddComponent<BossPart>();
    }
    // The body sits on the same object as the collider, which is where AttachedBody is expected to
    // find it.
    object->AddComponent<Rigidbody>();
    return *object->AddComponent<BoxCollider>();
}

// Raises the trigger event by hand, so a test controls the order of entries without any physics
// step.
void Enter(SceneObject& wall, Collider& other) {
    wall.GetComponent<EventCollider>()->TriggerEnter.Raise(other);
}

TEST(MultipliersLine, NumbersActiveWallsFromTheStoredValueByTheStep) {
    struct Case {
        int First;
        std::vector<int> Inactive;  // wall indices (from 1) hidden before numbering
        std::vector<int> Expected;  // amounts of walls 1..9, 0 for the skipped
    };
    // The game's step is 10.
    const std::vector<Case> cases = {
        {0, {}, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {35, {}, {45, 55, 65, 75, 85, 95, 105, 115, 125}},
        {20, {2, 5}, {30, 0, 40, 50, 0, 60, 70, 80, 90}},
    };
    // Hidden walls use up no step. In the third case the line starts at 20, so wall 1 gets 30,
    // wall 2 is skipped, and walls 3 and 4 get 40 and 50; wall 5 is skipped too and wall 6
    // continues with 60.
    for (const Case& c : cases) {
        World world{GameWorldOptions(nullptr, 0)};
        SceneObject* line = world.Instantiate(*Template::Load("Finisher/MultipliersLine"));
        // Walls must be hidden before Initialize, because that call decides which walls are
        // numbered.
        for (int index : c.Inactive) {
            line->Find("Wall" + std::to_string(index))->SetActive(false);
        }
        FinisherData data;
        data.FirstMultiplierValue = c.First;
        line->GetComponent<MultipliersLine>()->Initialize(data);
        for (int i = 1; i <= 9; ++i) {
            SceneObject& wall = *line->Find("Wall" + std::to_string(i));
            SCOPED_TRACE("first " + std::to_string(c.First) + ", wall " + std::to_string(i));
            EXPECT_EQ(wall.GetComponent<FinisherMultiplier>()->Multiplier(), c.Expected[i - 1]);
            // A skipped wall keeps a multiplier of 0, and its label is left unchecked.
            if (c.Expected[i - 1] != 0) {
                EXPECT_EQ(Label(wall), "+" + std::to_string(c.Expected[i - 1]));
            }
        }
    }
}

TEST(MultipliersLine, RefusesAMissingOrNonRisingStep) {
    World world{GameWorldOptions(nullptr, 0)};
    // The MultipliersLine has no configuration field here, though it does have a wall to number.
    SceneObject* line = world.Instantiate(Template("Line", "", Json::parse(R"({
        "name": "Line", "components": [{"type": "MultipliersLine"}],
        "children": [{"name": "Wall1", "template": "Finisher/MultiplierWall"}]})")));
    try {
        line->GetComponent<MultipliersLine>()->Initialize(FinisherData{});
        FAIL() << "a line without a configuration was numbered";
    } catch (const std::logic_error& e) {
        // The message must name the unset field, so that whoever edits the scene can find it.
        EXPECT_NE(std::string(e.what()).find("_multipliersConfiguration"), std::string::npos);
    }
    // Zero would give every wall the same amount and a negative step would make amounts fall along
    // the line. The smallest step accepted is 1.
    for (int step : {0, -5}) {
        EXPECT_THROW(MultipliersConfiguration(step).Validate(), std::invalid_argument);
    }
    EXPECT_NO_THROW(MultipliersConfiguration(1).Validate());
}

// Only a boss part arms the wall, the first one only; its body is reported with the amount.
TEST(FinisherMultiplier, OnlyTheFirstBossPartPassesTheWall) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* wall = MakeWall(world);
    auto* multiplier = wall->GetComponent<FinisherMultiplier>();
    multiplier->SetMultiplier(70);
    world.Frame(Frame);
    std::vector<std::pair<int, Rigidbody*>> passes;
    Subscription listen = multiplier->Activated.Connect(
        [&](int amount, Rigidbody* body) { passes.emplace_back(amount, body); });

    Enter(*wall, Visitor(world, false));
    EXPECT_TRUE(passes.empty());
    // Being enabled is what marks the wall as still armed: the runner leaves it so, and the first
    // boss part switches it off.
    EXPECT_TRUE(multiplier->Enabled());

    Collider& first = Visitor(world, true);
    Collider& second = Visitor(world, true);
    Enter(*wall, first);
    Enter(*wall, second);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].first, 70);
    // Two parts entered, so this also shows that the body reported belongs to the one that came
    // first.
    EXPECT_EQ(passes[0].second, first.AttachedBody());
    EXPECT_NE(passes[0].second, nullptr);
    EXPECT_FALSE(multiplier->Enabled());
}

// Through the physics: a boss part carried along the game's line passes the walls it crosses
// and no others, and a runner crossing a later wall leaves it armed.
TEST(MultipliersLine, ABossPartCarriedAlongTheLinePassesTheWallsItCrosses) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* line = world.Instantiate(*Template::Load("Finisher/MultipliersLine"));
    line->GetComponent<MultipliersLine>()->Initialize(FinisherData{});
    std::vector<int> amounts;
    std::vector<Subscription> listens;
    for (FinisherMultiplier* wall : line->GetComponentsInChildren<FinisherMultiplier>()) {
        listens.push_back(
            wall->Activated.Connect([&](int amount, Rigidbody*) { amounts.push_back(amount); }));
    }
    // Moves half a unit per frame. Steps of 0.5 are exact in floating point, so the last position
    // is toZ itself.
    auto carry = [&](SceneObject& body, float fromZ, float toZ) {
        for (float z = fromZ; z <= toZ; z += 0.5f) {
            body.GetTransform().SetPosition({0.0f, 1.5f, z});
            world.Frame(0.02f);
        }
    };
    Collider& arm = Visitor(world, true);
    // Kinematic, so that gravity and contacts do not move the body away from the positions set by
    // carry.
    arm.GetObject().GetComponent<Rigidbody>()->SetIsKinematic(true);
    carry(arm.GetObject(), -2.0f, 10.0f);  // the walls stand at z = 4, 8, 12, ...
    Collider& runner = Visitor(world, false);
    runner.GetObject().GetComponent<Rigidbody>()->SetIsKinematic(true);
    // This stretch crosses only the third wall, at z = 12, which the arm stopped short of.
    carry(runner.GetObject(), 10.0f, 14.0f);

    EXPECT_EQ(amounts, (std::vector<int>{10, 20}));
    EXPECT_TRUE(line->Find("Wall3")->GetComponent<FinisherMultiplier>()->Enabled());
    // A slab gets its own material only when its colour starts to change, so this shows which
    // walls reacted.
    EXPECT_TRUE(line->Find("Wall2/Slab")->GetComponent<Renderer>()->HasMaterialInstance());
    EXPECT_FALSE(line->Find("Wall3/Slab")->GetComponent<Renderer>()->HasMaterialInstance());
}

TEST(FinisherMultiplierColorView, BlendsItsOwnMaterialToTheAppliedColour) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* wall = MakeWall(world);
    SceneObject* neighbour = MakeWall(world);
    Renderer* slab = wall->Find("Slab")->GetComponent<Renderer>();
    const Color start = slab->SharedMaterial()->GetColor("_Color");
    const Color applied{1.0f, 0.8f, 0.15f, 0.9f};  // the template's, over 0.3 s
    // Gives the world a frame time of 0.1 s, which the blend's first step uses.
    world.Frame(Frame);

    wall->GetComponent<FinisherMultiplier>()->ApplyToPlayer(nullptr);
    ASSERT_TRUE(slab->HasMaterialInstance());
    // No frame has run since ApplyToPlayer, so the blend must take its first step within that
    // call: 0.1 s of 0.3 s, one third of the way.
    const Color third = slab->MaterialInstance().GetColor("_Color");
    EXPECT_NEAR(third.R, start.R + (applied.R - start.R) / 3.0f, 1e-4f);
    EXPECT_NEAR(third.G, start.G + (applied.G - start.G) / 3.0f, 1e-4f);
    // With the first step this makes 0.5 s, well past 0.3 s, so the colour must stop exactly at
    // the target and not overshoot.
    for (int i = 0; i < 4; ++i) {
        world.Frame(Frame);
    }
    EXPECT_EQ(slab->MaterialInstance().GetColor("_Color"), applied);
    // The shared material has to keep its colour, since other walls draw with it; the neighbour
    // must not even have made its own copy.
    EXPECT_EQ(slab->SharedMaterial()->GetColor("_Color"), start);
    EXPECT_FALSE(neighbour->Find("Slab")->GetComponent<Renderer>()->HasMaterialInstance());
}

TEST(FinisherMultiplierColorView, ADurationShorterThanAFrameFinishesAtOnce) {
    // Both are shorter than the 0.1 s frame. Zero also covers the case where dividing elapsed time
    // by the duration would have no valid result.
    for (float duration : {0.01f, 0.0f}) {
        World world{GameWorldOptions(nullptr, 0)};
        SceneObject* wall = MakeWall(world, {{{"object", ""},
                                              {"type", "FinisherMultiplierColorView"},
                                              {"_colorChangeDuration", duration}}});
        world.Frame(Frame);
        wall->GetComponent<FinisherMultiplier>()->ApplyToPlayer(nullptr);
        EXPECT_EQ(
            wall->Find("Slab")->GetComponent<Renderer>()->MaterialInstance().GetColor("_Color"),
            (Color{1.0f, 0.8f, 0.15f, 0.9f}))
            << "duration " << duration;
    }
}

TEST(FinisherMultiplierParticles, HidesItsObjectAndPlaysABurstAtTheSpawnPoint) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* wall = MakeWall(world, {{{"object", ""},
                                          {"type", "FinisherMultiplierParticles"},
                                          {"_disableOnActivation", "Sign"}}});
    // Moving and turning the wall separates world from local placement: the burst must appear at
    // the point's world position, yet without the wall's rotation.
    wall->GetTransform().SetPosition({1.0f, 0.0f, 30.0f});
    wall->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Axis::Up));
    world.Frame(Frame);
    const size_t before = world.FindAll<ParticleEffect>().size();

    wall->GetComponent<FinisherMultiplier>()->ApplyToPlayer(nullptr);
    EXPECT_FALSE(wall->Find("Sign")->ActiveSelf());
    std::vector<ParticleEffect*> effects = world.FindAll<ParticleEffect>();
    ASSERT_EQ(effects.size(), before + 1);
    // The test relies on FindAll returning the newest effect last.
    ParticleEffect* burst = effects.back();
    EXPECT_TRUE(burst->IsPlaying());
    const Vec3 at = wall->Find("BurstPoint")->GetTransform().Position();
    const Vec3 placed = burst->GetTransform().Position();
    EXPECT_NEAR(placed.x, at.x, 1e-4f);
    EXPECT_NEAR(placed.y, at.y, 1e-4f);
    EXPECT_NEAR(placed.z, at.z, 1e-4f);
    EXPECT_EQ(burst->GetTransform().Rotation(), QuatIdentity);
}

TEST(FinisherMultiplierAmountView, RefusesAFormatWithoutTheAmountAsItsOnlyArgument) {
    World world{GameWorldOptions(nullptr, 0)};
    // The amount is the only argument and has index 0, so {1} refers to one that does not exist.
    SceneObject* wall = MakeWall(
        world,
        {{{"object", ""}, {"type", "FinisherMultiplierAmountView"}, {"_textFormat", "{1} coins"}}});
    try {
        // The refusal comes out of SetMultiplier, because the view formats its text while the
        // amount is being set.
        wall->GetComponent<FinisherMultiplier>()->SetMultiplier(40);
        FAIL() << "a bad format was shown";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("_textFormat"), std::string::npos) << e.what();
    }
}

// A label enabled after the line was numbered shows the amount set before it listened.
TEST(FinisherMultiplierAmountView, ShowsTheAmountSetBeforeItWasEnabled) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* wall = MakeWall(world);
    auto* view = wall->GetComponent<FinisherMultiplierAmountView>();
    view->SetEnabled(false);
    wall->GetComponent<FinisherMultiplier>()->SetMultiplier(120);
    // Confirms that the disabled view missed the change; otherwise the final check would prove
    // nothing.
    EXPECT_NE(Label(*wall), "+120");
    view->SetEnabled(true);
    EXPECT_EQ(Label(*wall), "+120");
}

}  // namespace
}  // namespace mr

namespace mr {
namespace {

// The wall's slab breaks into its pieces for a part of the flying boss; the runner (anything
// without a BossPart) goes through and leaves it whole.
TEST(FinisherWall, BreaksForABossPartOnlyAndItsPiecesFallApart) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* wall = MakeWall(world);
    // Counts the fragments switched on: none while the slab is whole, six once it breaks.
    auto pieces = [&] {
        int active = 0;
        for (Transform* piece : wall->Find("Fragments")->GetTransform().Children()) {
            active += piece->GetObject().ActiveSelf() ? 1 : 0;
        }
        return active;
    };
    auto carry = [&](Collider& volume) {
        volume.GetObject().GetComponent<Rigidbody>()->SetIsKinematic(true);
        // The wall stands at the origin, so going from z = -2 to 2 takes the volume right through
        // it.
        for (float z = -2.0f; z <= 2.0f; z += 0.5f) {
            volume.GetObject().GetTransform().SetPosition({0.0f, 1.5f, z});
            world.Frame(0.02f);
        }
    };
    FinisherWall* breakable = wall->GetComponent<FinisherWall>();
    Renderer* slab = wall->Find("Slab")->GetComponent<Renderer>();
    carry(Visitor(world, false));
    EXPECT_FALSE(breakable->IsBroken());
    EXPECT_TRUE(slab->Enabled());
    EXPECT_EQ(pieces(), 0);

    carry(Visitor(world, true));
    EXPECT_TRUE(breakable->IsBroken());
    EXPECT_FALSE(slab->Enabled());
    ASSERT_EQ(pieces(), 6);
    SceneObject* piece = wall->Find("Fragments/Piece5");
    const float startY = piece->GetTransform().Position().y;
    // Thirty frames of 0.02 s make 0.6 s. A free fall at 9.8 units per second squared covers about
    // 1.8 units in that time, so the half unit required leaves a wide margin.
    for (int step = 0; step < 30; ++step) {
        world.Frame(0.02f);
    }
    EXPECT_LT(piece->GetTransform().Position().y, startY - 0.5f);
}

}  // namespace
}  // namespace mr
