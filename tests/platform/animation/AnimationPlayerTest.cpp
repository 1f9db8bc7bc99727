/*
 * Runs an AnimationPlayer inside a real World at a fixed 60 frames a second and checks the pose it
 * leaves on the transform and the alpha target. The fixture builds an object, loads the player's
 * fields from JSON, and the tests count frames to reach a known clip time. Covered are playing
 * once, looping, stopping and clips that are refused.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/IAlphaTarget.h"
#include "platform/core/World.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

class FadingGroup : public Component, public IAlphaTarget {
    MR_COMPONENT(FadingGroup)

public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 1.0f;
};

// A pop: scale 1 -> 2 -> 1 over 0.5 s, a rise of y to 3, and a fade-out over the same time.
constexpr const char* Pop = R"({"_clip": {"loop": false, "curves": [
    {"property": "localScale", "curve": {"keys": [[0, 1], [0.25, 2], [0.5, 1]]}},
    {"property": "localPosition.y", "curve": {"keys": [[0, 0, 6, 6], [0.5, 3, 6, 6]]}},
    {"property": "alpha", "curve": {"keys": [[0, 1, -2, -2], [0.5, 0, -2, -2]]}}]}})";

class AnimationPlayerTest : public ::testing::Test {
protected:
    // Fields load only after the player has been added, so the act of adding it sees default
    // values. A second call repoints the fixture's object and player, while a reference returned
    // earlier still names the first player.
    AnimationPlayer& Make(const char* fields, bool withAlpha = true) {
        object = world.CreateObject("Badge");
        object->GetTransform().SetLocalPosition({5.0f, 0.0f, 7.0f});
        if (withAlpha) {
            group = object->AddComponent<FadingGroup>();
        }
        player = object->AddComponent<AnimationPlayer>();
        LoadContext context;
        LoadFields(*player, Json::parse(fields), context);
        return *player;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Frame60);
        }
    }
    const Transform& T() const { return object->GetTransform(); }

    World world;
    SceneObject* object = nullptr;
    FadingGroup* group = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, PlaysTheClipOnceAndKeepsItsLastPose) {
    AnimationPlayer& p = Make(Pop);
    Frames(3);
    EXPECT_EQ(T().LocalScale(), Vec3(1.0f)) << "nothing plays before Play";
    p.Play();
    EXPECT_EQ(T().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(group->Alpha(), 1.0f);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(T().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(T().LocalScale().z, 2.0f, 1e-4f);
    // Both tangents equal the slope between the keys, so these curves are straight lines: y = 6 *
    // 0.25 = 1.5 and alpha = 1 - 2 * 0.25 = 0.5.
    EXPECT_NEAR(T().LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(T().LocalPosition().x, 5.0f) << "other axes are left alone";
    EXPECT_EQ(T().LocalPosition().z, 7.0f);
    // 35 frames are 0.583 s, past the 0.5 s clip, so the values are exactly those of the last
    // keys.
    Frames(20);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(T().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(T().LocalPosition().y, 3.0f);
    EXPECT_EQ(group->Alpha(), 0.0f);

    p.Play();  // again from the start
    // Play applies the pose at time 0 at once; no frame has run since the call.
    EXPECT_EQ(T().LocalPosition().y, 0.0f);
    EXPECT_TRUE(p.IsPlaying());
}

TEST_F(AnimationPlayerTest, LoopingClipWrapsUntilStopped) {
    AnimationPlayer& p = Make(R"({"_playOnEnable": true, "_clip": {"length": 1, "loop": true,
        "curves": [{"property": "localScale.x", "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]}})");
    // The flag was loaded after the player was added, so switching off and on gives an enable that
    // sees it.
    p.SetEnabled(false);
    p.SetEnabled(true);  // plays on enable
    Frames(75);          // 1.25 s
    // 1.25 s wraps to 0.25 s in the 1 s clip, and the curve's value equals its time.
    EXPECT_NEAR(T().LocalScale().x, 0.25f, 1e-3f);
    EXPECT_EQ(T().LocalScale().y, 1.0f);
    p.Stop();
    Frames(10);
    EXPECT_NEAR(T().LocalScale().x, 0.25f, 1e-3f);
}

TEST_F(AnimationPlayerTest, AlphaWithoutATargetIsRefused) {
    AnimationPlayer& p = Make(Pop, false);
    EXPECT_THROW(p.Play(), std::logic_error);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_THROW(
        Make(R"({"_clip": {"curves": [{"property": "rotation", "curve": {"keys": []}}]}})"),
        LocatedFieldError);
}

}  // namespace
}  // namespace mr
