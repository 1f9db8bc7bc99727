/*
 * Checks the ease curves and the tweens built on them by stepping a small world in fixed 60ths of
 * a second. The fixture gives tests an object and a component to act as the tween's owner; a test
 * starts tweens on a transform or colour target, steps the world with Frames and then reads the
 * target and the handle. Time moves only inside Frames, so whatever is read straight after a start
 * is the state before the first step. A duration of 0.5 seconds is 30 frames, which lets a test
 * tell the last running frame from the finishing one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/tweens/IColorTarget.h"
#include "platform/tweens/TweenSystem.h"
#include "platform/tweens/Tweens.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

class Starter : public Component {
    MR_COMPONENT(Starter)
};

class Glow : public Component, public IColorTarget {
    MR_COMPONENT(Glow)

public:
    mr::Color Value{0, 0, 0, 1};
    const mr::Color& GetColor() const override { return Value; }
    void SetColor(const mr::Color& c) override { Value = c; }
};

// The two ends are compared exactly, since a tween that scales by the ease must land on its target
// with no rounding left over. Points between them are compared within 1e-5.
TEST(Ease, EveryEaseRunsFromZeroToExactlyOne) {
    const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                        Ease::OutSine, Ease::InOutSine, Ease::InBack,     Ease::OutBack};
    for (Ease e : all) {
        EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(ApplyEase(e, 1.5f), 1.0f) << "clamped";
    }
    struct Case {
        Ease E;
        float T;
        float Expected;
    };
    // InOutQuad is 2t² up to the middle, so 0.25 gives 0.125, and it mirrors after that: 1 - 2 *
    // 0.25² = 0.875 at 0.75. OutCubic at 0.5 is 1 - 0.5³ = 0.875. The two Back eases leave the
    // range 0 to 1 between the ends, so only time is clamped, not the result.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
        {Ease::InBack, 0.5f, -0.0876975f},  // pulls back first
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyEase(c.E, c.T), c.Expected, 1e-5f)
            << static_cast<int>(c.E) << " at " << c.T;
    }
}

class TweenTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so objects and tweens left over from one test do
    // not reach the next.
    void SetUp() override {
        object = world.CreateObject("Door");
        owner = object->AddComponent<Starter>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Frame60);
        }
    }
    Transform& T() { return object->GetTransform(); }

    World world;
    SceneObject* object = nullptr;
    Starter* owner = nullptr;
};

TEST_F(TweenTest, EachKindStartsFromWhereItIsAndEndsExactlyOnItsValue) {
    // The parent's offset of 10 on x keeps world and local positions apart: local (1, 2, 3) is
    // world (11, 2, 3). A Move that wrote local values by mistake would end at (10, 5, 0) and
    // fail.
    SceneObject* parent = world.CreateObject("Frame");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    object->SetParent(parent, false);
    T().SetLocalPosition({1, 2, 3});
    struct Case {
        const char* Name;
        std::function<Tween()> Start;
        std::function<void()> AtStart;  // checked before any step
        std::function<void()> AtEnd;
    };
    Glow* glow = object->AddComponent<Glow>();
    const Case cases[] = {
        {"Move",
         [&] {
             return Tweens::Move(*owner, T(), {0, 5, 0}, 0.5f);
         },
         [&] { EXPECT_EQ(T().Position(), Vec3(11, 2, 3)); },
         [&] { EXPECT_EQ(T().Position(), Vec3(0, 5, 0)); }},
        {"MoveLocal",
         [&] {
             return Tweens::MoveLocal(*owner, T(), {0, 5, 0}, 0.5f);
         },
         [&] { EXPECT_EQ(T().LocalPosition(), Vec3(1, 2, 3)); },
         [&] { EXPECT_EQ(T().LocalPosition(), Vec3(0, 5, 0)); }},
        {"MoveLocalAxis",
         [&] { return Tweens::MoveLocalAxis(*owner, T(), LocalAxis::Y, -4.0f, 0.5f); }, [] {},
         [&] { EXPECT_EQ(T().LocalPosition(), Vec3(1, -4, 3)); }},
        {"Scale", [&] { return Tweens::Scale(*owner, T(), 0.0f, 0.5f); },
         [&] { EXPECT_EQ(T().LocalScale(), Vec3(1)); },
         [&] { EXPECT_EQ(T().LocalScale(), Vec3(0)); }},
        {"LookAt",
         [&] { return Tweens::LookAt(*owner, T(), T().Position() + Vec3(1, 0, 0), 0.5f); }, [] {},
         [&] {
             Vec3 f = T().Forward();
             EXPECT_NEAR(f.x, 1.0f, 1e-5f);
             EXPECT_NEAR(f.z, 0.0f, 1e-5f);
         }},
        {"Color",
         [&] {
             return Tweens::Color(*owner, *glow, {1, 0.5f, 0, 0}, 0.5f);
         },
         [&] {
             EXPECT_EQ(glow->Value, (mr::Color{0, 0, 0, 1}));
         },
         [&] {
             EXPECT_EQ(glow->Value, (mr::Color{1, 0.5f, 0, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one object, so each pass puts back what the earlier ones changed. This
        // has to come before Start, as the AtStart checks expect these values.
        T().SetLocalPosition({1, 2, 3});
        T().SetLocalScale(Vec3(1));
        T().SetLocalRotation(QuatIdentity);
        glow->Value = {0, 0, 0, 1};
        int completed = 0;
        Tween t = c.Start().SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
        c.AtStart();
        // After 29 frames 0.483 of 0.5 seconds have passed and OutBack is still slightly past 1.
        // The 30th frame finishes the tween, so AtEnd also shows that nothing of the overshoot
        // remains.
        Frames(29);
        EXPECT_TRUE(t.IsActive());
        EXPECT_EQ(completed, 0);
        Frames(1);
        c.AtEnd();
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(t.IsActive());
        Frames(5);
        EXPECT_EQ(completed, 1) << "completes once";
    }
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenItStarts) {
    Tween t = Tweens::MoveLocalAxis(*owner, T(), LocalAxis::X, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f);
    Frames(15);
    T().SetLocalPosition({4, 0, 0});  // moved by something else during the delay
    Frames(15);
    EXPECT_NEAR(T().LocalPosition().x, 4.0f, 1e-4f);
    // The tween runs from the 4 found when the delay ended: 4 + (10 - 4) * 0.5 = 7. Had it kept
    // the 0 from its creation, x would be 5 here.
    Frames(30);  // half of the tween
    EXPECT_NEAR(T().LocalPosition().x, 7.0f, 1e-3f);
    EXPECT_THROW(t.SetDelay(-1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::Scale(*owner, T(), 1.0f, -0.1f), std::invalid_argument);
}

TEST_F(TweenTest, TweensOnSeparateAxesShareTheTransform) {
    Tweens::MoveLocalAxis(*owner, T(), LocalAxis::X, -2.0f, 0.5f);
    Tweens::MoveLocalAxis(*owner, T(), LocalAxis::Z, 3.0f, 1.0f);
    // One frame more than the longer tween needs. The x tween is done after 30 frames, and the z
    // tween must go on without writing an old x back.
    Frames(61);
    EXPECT_EQ(T().LocalPosition(), Vec3(-2, 0, 3));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    int completed = 0;
    Tween stopped = Tweens::Scale(*owner, T(), 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Frames(30);
    stopped.Kill();
    Vec3 held = T().LocalScale();
    Frames(60);
    EXPECT_EQ(T().LocalScale(), held);
    EXPECT_EQ(completed, 0);

    Tweens::MoveLocal(*owner, T(), {0, 9, 0}, 1.0f).OnComplete([&] { ++completed; });
    Frames(2);
    // Killing by transform with true jumps to the end value and runs the completion within the
    // call, which is why both are checked before another frame passes.
    Tweens::Kill(T(), true);
    EXPECT_EQ(T().LocalPosition(), Vec3(0, 9, 0));
    EXPECT_EQ(completed, 1);
    Frames(60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.Require<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetOrOwnerEndsTheTweenSilently) {
    SceneObject* coin = world.CreateObject("Coin");
    int calls = 0;
    Tween withTarget =
        Tweens::Move(*owner, coin->GetTransform(), {0, 0, 9}, 0.5f).OnComplete([&] { ++calls; });
    SceneObject* other = world.CreateObject("Other");
    auto* shortLived = other->AddComponent<Starter>();
    // The scaled transform belongs to the fixture's object, which survives; only the owner goes
    // away. The coin tween above is the opposite case, with a living owner and a destroyed target.
    Tween withOwner = Tweens::Scale(*shortLived, T(), 5.0f, 0.5f).OnComplete([&] { ++calls; });
    Frames(10);
    world.Destroy(coin);
    world.Destroy(shortLived);
    Frames(1);  // the destroys take effect at the end of this frame
    Vec3 scale = T().LocalScale();
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(withTarget.IsActive());
    EXPECT_FALSE(withOwner.IsActive());
    EXPECT_EQ(T().LocalScale(), scale);
    withTarget.Kill(true);  // a handle to a dropped tween does nothing
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CompletionThatThrowsIsLoggedWithItsOwnerAndOthersGoOn) {
    LogCapture log;
    int later = 0;
    Tweens::Scale(*owner, T(), 2.0f, 0.0f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::MoveLocal(*owner, T(), {1, 1, 1}, 0.1f).OnComplete([&] {
        ++later;
        // A tween started by a completion runs from the next step on.
        Tweens::Scale(*owner, T(), 4.0f, 0.0f);
        // The scale is still 2 here, from the first tween, although the one just started has no
        // duration: starting a tween does not apply it.
        EXPECT_EQ(T().LocalScale(), Vec3(2));
    });
    Frames(10);
    EXPECT_TRUE(log.Contains("Door (Starter) tween: boom"));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(T().LocalScale(), Vec3(4));
}

}  // namespace
}  // namespace mr
