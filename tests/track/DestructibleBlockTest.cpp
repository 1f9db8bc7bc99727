/*
 * Covers the breakable blocks from the damage they draw to the camera shake they cause. A block
 * draws a damage from its range, shows it on its label and charges the player on entry; a group
 * draws for its blocks before the first frame; a camera listens to the blocks of its groups and
 * turns each break into noise that fades. The block tests use real contact, while the shake tests
 * raise the break event directly, so they depend on neither physics nor a player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "TestComponents.h"
#include "frame/boot/GameLayers.h"
#include "platform/camera/CameraNoise.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerRig.h"
#include "track/walls/CameraShake.h"
#include "track/walls/DestructibleBlock.h"
#include "track/walls/DestructibleBlockGroup.h"

namespace mr {
namespace {

// Dereferences the lookups unchecked, so the block must come from a template that has a text label
// at "Sign/Damage".
TextLabel& Label(const DestructibleBlock& block) {
    return *block.GetObject().Find("Sign/Damage")->GetComponent<TextLabel>();
}

TEST(DestructibleBlock, DrawsItsDamageFromTheRangeAndShowsItThroughTheFormat) {
    World world{GameWorldOptions(nullptr, 0)};
    DestructibleBlock* block =
        world.Instantiate(*Template::Load("DestructibleBlock"))->GetComponent<DestructibleBlock>();
    struct Case {
        int Min, Max;
        std::set<int> Shown;
    };
    // The upper bound is left out: 3 to 6 gives 3, 4 and 5. An empty or reversed range falls back
    // to the minimum, so 5 to 5 gives 5 and 7 to 4 gives 7.
    for (const Case& c : {Case{3, 6, {3, 4, 5}}, Case{5, 5, {5}}, Case{7, 4, {7}}}) {
        test::SetFields(*block, {{"_minDamage", c.Min}, {"_maxDamage", c.Max}});
        std::set<int> shown;
        // With three possible values, 200 draws make it practically impossible to miss one, so the
        // sets can be compared exactly.
        for (int draw = 0; draw < 200; ++draw) {
            block->ChangeDamageValue();
            shown.insert(block->Damage());
            ASSERT_EQ(Label(*block).Text(), "-" + std::to_string(block->Damage()));
        }
        EXPECT_EQ(shown, c.Shown) << c.Min << ".." << c.Max;
    }
    // "{0}" takes the damage and doubled braces become single ones. The range is still 7 to 4 from
    // the last case, so the label reads "7 HP ({0})".
    test::SetFields(*block, {{"_viewFormat", "{0} HP ({{0}})"}});
    block->ChangeDamageValue();
    EXPECT_EQ(Label(*block).Text(), std::to_string(block->Damage()) + " HP ({0})");
    // A format that asks for more than the damage is refused, the label left as it was.
    test::SetFields(*block, {{"_viewFormat", "{0} of {1}"}});
    // As the range can only give 7, the comparison below holds whether or not the refused call
    // drew again.
    EXPECT_THROW(block->ChangeDamageValue(), std::invalid_argument);
    EXPECT_EQ(Label(*block).Text(), std::to_string(block->Damage()) + " HP ({0})");
}

// The player's own volume breaks the block each time it enters; a monster body's does not.
TEST(DestructibleBlock, ChargesThePlayerOnEveryEntryAndHidesItself) {
    test::PlayerRig rig(30);
    rig.world.GetTime().SetFixedDeltaTime(test::Frame60);
    rig.runner->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // This volume rides along with the runner and overlaps the block too; if it counted, one entry
    // would be charged twice.
    rig.boy->GetObject().AddComponent<SphereCollider>()->SetRadius(0.5f);
    SceneObject* object = rig.world.Instantiate(*Template::Load("DestructibleBlock"));
    DestructibleBlock* block = object->GetComponent<DestructibleBlock>();
    // With the upper bound left out only 4 can be drawn, so two entries cost exactly 8.
    test::SetFields(*block, {{"_minDamage", 4}, {"_maxDamage", 5}});
    const Vec3 away(40.0f, 0.0f, 40.0f);
    object->GetTransform().SetPosition(away);
    int destroyed = 0;
    auto subscription = block->BlockDestroyed.Connect([&] { ++destroyed; });
    rig.Frame();
    // Draws again because the range was changed after the block was created.
    block->ChangeDamageValue();
    ParticleEffect* effect = object->Find("BreakFX")->GetComponent<ParticleEffect>();
    ASSERT_FALSE(effect->IsPlaying());
    const int start = rig.player->Health().CurrentValue();

    for (int entry = 1; entry <= 2; ++entry) {
        object->GetTransform().SetPosition(rig.runner->GetTransform().Position());
        rig.Frame(2);
        EXPECT_EQ(destroyed, entry);
        EXPECT_EQ(rig.player->Health().CurrentValue(), start - 4 * entry);
        EXPECT_FALSE(object->GetComponent<Renderer>()->Enabled());
        EXPECT_FALSE(Label(*block).Enabled());
        EXPECT_TRUE(effect->IsPlaying());
        // The block must leave the player before it can be entered again; without this the second
        // round would see no new entry.
        object->GetTransform().SetPosition(away);
        rig.Frame(60);
    }
}

TEST(DestructibleBlockGroup, DrawsEveryDamageBeforeTheFirstFrame) {
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* group = world.Instantiate(*Template::Load("DestructibleBlockGroup"));
    const auto& blocks = group->GetComponent<DestructibleBlockGroup>()->Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    std::vector<std::string> seenInFirstUpdate;
    test::Recorder* probe = world.CreateObject("Probe")->AddComponent<test::Recorder>();
    // Reads the labels during the world's first update. The empty check keeps later updates from
    // adding to the list, so it holds what was visible at that moment.
    probe->OnUpdate = [&](test::Recorder&) {
        if (seenInFirstUpdate.empty()) {
            for (const ObjectRef<DestructibleBlock>& block : blocks) {
                seenInFirstUpdate.push_back(Label(*block).Text());
            }
        }
    };
    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(seenInFirstUpdate.size(), 3u);
    for (size_t i = 0; i < blocks.size(); ++i) {
        // The template's range gives 2 to 5, with 6 left out.
        EXPECT_GE(blocks[i]->Damage(), 2);
        EXPECT_LT(blocks[i]->Damage(), 6);
        // The damage is read after the frame and the label was read during it, so a match also
        // shows that nothing was drawn again in between.
        EXPECT_EQ(seenInFirstUpdate[i], "-" + std::to_string(blocks[i]->Damage()));
    }
}

// A camera listed before its groups, listening to two groups with a missing entry between
// them: only the blocks before the gap shake it.
struct ShakeScene {
    ShakeScene() {
        // The camera refers by name to groups that come after it in the tree, so the names can be
        // resolved only once the whole tree exists. The null entry in the middle is the gap under
        // test.
        const Json shakeFields{{"type", "CameraShake"},
                               {"_destructibleBlockGroup", Json::array({"Near", nullptr, "Far"})},
                               {"_intensity", 2.0},
                               {"_time", 1.0}};
        const Json root{
            {"name", "Track"},
            {"children",
             Json::array({Json{{"name", "Camera"},
                               {"components",
                                Json::array({Json{{"type", "VirtualCamera"}},
                                             Json{{"type", "CameraNoise"}, {"_amplitudeGain", 0.0}},
                                             shakeFields})}},
                          Json{{"name", "Near"}, {"template", "DestructibleBlockGroup"}},
                          Json{{"name", "Far"}, {"template", "DestructibleBlockGroup"}}})}};
        SceneObject* track = world.Instantiate(Template("ShakeTrack", "", root));
        camera = track->Find("Camera");
        shake = camera->GetComponent<CameraShake>();
        noise = camera->GetComponent<CameraNoise>();
        near = track->Find("Near")->GetComponent<DestructibleBlockGroup>();
        far = track->Find("Far")->GetComponent<DestructibleBlockGroup>();
    }
    float Gain() const { return noise->AmplitudeGain(); }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Four of these frames make up the 1 second shake, so from an intensity of 2 the gain
            // drops by 0.5 each frame.
            world.Frame(0.25f);
        }
    }

    // Owns the objects that the raw pointers below refer to.
    World world{GameWorldOptions(nullptr, 0)};
    SceneObject* camera = nullptr;
    CameraShake* shake = nullptr;
    CameraNoise* noise = nullptr;
    DestructibleBlockGroup* near = nullptr;
    DestructibleBlockGroup* far = nullptr;
};

TEST(CameraShake, FadesLinearlyOverItsTimeAndRestartsOnEveryBreak) {
    ShakeScene s;
    // Three blocks are those of Near alone; counting past the gap would give more.
    EXPECT_EQ(s.shake->Blocks().size(), 3u);
    s.Frame();
    s.near->Blocks()[1]->BlockDestroyed.Raise();
    // The gain is at full strength as soon as the event is raised, before any frame runs.
    EXPECT_FLOAT_EQ(s.Gain(), 2.0f);
    s.Frame();
    EXPECT_FLOAT_EQ(s.Gain(), 1.5f);
    s.Frame();
    EXPECT_FLOAT_EQ(s.Gain(), 1.0f);
    // Another break mid-shake starts over at full strength.
    s.near->Blocks()[2]->BlockDestroyed.Raise();
    EXPECT_FLOAT_EQ(s.Gain(), 2.0f);
    s.Frame();
    EXPECT_FLOAT_EQ(s.Gain(), 1.5f);
    // Only 0.75 s are left and this runs 1.25 s. The timer may pass below zero, but the gain must
    // stop at 0 and not turn negative.
    s.Frame(5);
    EXPECT_FLOAT_EQ(s.Gain(), 0.0f);
    EXPECT_LE(s.shake->ShakeTimer(), 0.0f);

    // Blocks past the missing group do not shake it; the operation does.
    s.far->Blocks()[0]->BlockDestroyed.Raise();
    EXPECT_FLOAT_EQ(s.Gain(), 0.0f);
    s.shake->CallOperation("Shake");
    EXPECT_FLOAT_EQ(s.Gain(), 2.0f);
    s.Frame(4);
    EXPECT_FLOAT_EQ(s.Gain(), 0.0f);

    // Disabled, it no longer listens.
    s.shake->SetEnabled(false);
    // This block did shake the camera's group while it was enabled, so a still camera comes from
    // the disabling alone.
    s.near->Blocks()[0]->BlockDestroyed.Raise();
    EXPECT_FLOAT_EQ(s.Gain(), 0.0f);
}

TEST(CameraShake, AShakeOfNoLengthLeavesTheCameraStill) {
    ShakeScene s;
    // A fade worked out as time left over total time would be 0 / 0 here, so a zero length needs
    // care; the gain must be 0, not NaN.
    test::SetFields(*s.shake, {{"_time", 0.0}});
    s.Frame();
    s.near->Blocks()[0]->BlockDestroyed.Raise();
    s.Frame();
    EXPECT_FLOAT_EQ(s.Gain(), 0.0f);
}

}  // namespace
}  // namespace mr
