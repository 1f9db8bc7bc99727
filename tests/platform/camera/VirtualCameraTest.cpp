/*
 * Steps a small world frame by frame and checks where virtual shots put the one real camera.
 * CameraScene holds the world and a main object carrying both Camera and CameraBrain, and further
 * objects each add a VirtualCamera as a competing shot. The tests change shots through setters or
 * loaded fields, run frames, and only then read the position, direction and field of view from the
 * Camera. Positions are compared with a small tolerance, except in the noise test, where repeated
 * runs must match exactly.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/serialization/JsonFields.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The world owns the objects and components, so these raw pointers are valid only while the world
// lives and the main object is not destroyed. The seed goes to the world, and only the noise test
// varies it.
struct CameraScene {
    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;

    explicit CameraScene(uint64_t seed = 1) : world({nullptr, seed}) {
        SceneObject* eye = world.CreateObject("Main Camera");
        camera = eye->AddComponent<Camera>();
        brain = eye->AddComponent<CameraBrain>();
    }
    VirtualCamera* Shot(const std::string& name, int priority, Vec3 position) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        auto* shot = o->AddComponent<VirtualCamera>();
        shot->SetPriority(priority);
        return shot;
    }
    void Frame() { world.Frame(Frame60); }
};

TEST(VirtualCamera, HighestPriorityWinsAndTiesGoToTheLastActivated) {
    CameraScene scene;
    VirtualCamera* low = scene.Shot("Low", 10, {1, 0, 0});
    VirtualCamera* a = scene.Shot("A", 20, {2, 0, 0});
    VirtualCamera* b = scene.Shot("B", 20, {3, 0, 0});
    struct Step {
        const char* What;
        std::function<void()> Do;
        VirtualCamera* Live;
    };
    // The steps share one scene and run in order, each starting from the state the one before it
    // left. Re-enabling A makes it the last activated, so when B drops to 19 and returns to 20 the
    // tie still goes to A. The same tie decides the last step: once Low is gone, A and B are level
    // at 20 and A wins again.
    const Step steps[] = {
        {"B activated after A", [] {}, b},
        {"B deactivated", [&] { b->GetObject().SetActive(false); }, a},
        {"B back: activated last again", [&] { b->GetObject().SetActive(true); }, b},
        {"A re-enabled", [&] { a->SetEnabled(false), a->SetEnabled(true); }, a},
        {"priority change is no activation", [&] { b->SetPriority(19), b->SetPriority(20); }, a},
        {"low raised above", [&] { low->SetPriority(30); }, low},
        {"low destroyed", [&] { scene.world.Destroy(&low->GetObject()); }, a},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        scene.Frame();
        scene.Frame();  // a destroy takes effect at the end of its frame
        EXPECT_EQ(scene.brain->LiveCamera(), step.Live);
        ExpectNear(scene.camera->GetTransform().Position(), step.Live->GetTransform().Position());
    }
}

TEST(VirtualCamera, FollowOffsetInEachSpaceAndLookAt) {
    struct Case {
        const char* Space;
        Vec3 Expected;
    };
    // The target stands at (1, 0, 5) heading along +X and pitched 30 degrees down.
    const Case cases[] = {
        {"World", {1, 2, 1}},
        {"TargetHeading", {-3, 2, 5}},
        {"Target", Vec3(1, 0, 5) + Rotation::FromEuler({30, 90, 0}) * Vec3(0, 2, -4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Space);
        CameraScene scene;
        SceneObject* runner = scene.world.CreateObject("Runner");
        runner->GetTransform().SetPosition({1, 0, 5});
        runner->GetTransform().SetEulerAngles({30, 90, 0});
        SceneObject* o = scene.world.CreateObject("Follow");
        // The object stays inactive while its fields are loaded, so the shot is first activated
        // with its follow space and field of view already set.
        o->SetActive(false);
        auto* shot = o->AddComponent<VirtualCamera>();
        LoadContext context;
        LoadFields(*shot, Json{{"_followSpace", c.Space}, {"_fieldOfView", 45.0f}}, context);
        o->SetActive(true);
        shot->SetFollow(runner);
        shot->SetLookAt(runner);
        // The offset is 2 up and 4 back. World adds it unturned: (1, 0, 5) + (0, 2, -4) = (1, 2,
        // 1). TargetHeading turns it by the 90 degree yaw alone, so back becomes -X and the result
        // is (-3, 2, 5). Target applies the pitch as well.
        shot->SetFollowOffset({0, 2, -4});
        scene.Frame();
        ExpectNear(o->GetTransform().Position(), c.Expected);
        ExpectNear(scene.camera->GetTransform().Position(), c.Expected);
        // The aim is taken from the followed position, not from where the shot stood before the
        // frame, so following has to come before looking.
        Vec3 toTarget = glm::normalize(Vec3(1, 0, 5) - c.Expected);
        ExpectNear(scene.camera->GetTransform().Forward(), toTarget);
        EXPECT_FLOAT_EQ(scene.camera->FieldOfView(), 45.0f);
    }
}

TEST(VirtualCamera, WithoutTargetsTheShotStaysWhereItWasLeft) {
    CameraScene scene;
    SceneObject* runner = scene.world.CreateObject("Runner");
    VirtualCamera* shot = scene.Shot("Follow", 10, {0, 0, 0});
    shot->SetFollow(runner);
    shot->SetFollowSpace(FollowSpace::World);
    scene.Frame();
    shot->SetFollow(nullptr);
    runner->GetTransform().SetPosition({50, 0, 0});
    scene.Frame();
    // The first frame put the shot at the runner's origin plus the default offset, as this test
    // sets none. With the target cleared, the runner's jump to x = 50 must not drag the shot
    // along, nor may the shot fall back to its starting point.
    ExpectNear(scene.camera->GetTransform().Position(), {0, 0, -10});
}

TEST(VirtualCamera, NoiseShakesByGainAndRepeatsWithTheSeed) {
    // Each run builds a fresh world, so two runs can differ only by their seed and gain.
    auto run = [](uint64_t seed, float gain) {
        CameraScene scene(seed);
        VirtualCamera* shot = scene.Shot("Shake", 10, {0, 5, 0});
        shot->GetObject().AddComponent<CameraNoise>()->SetAmplitudeGain(gain);
        std::vector<Vec3> positions;
        for (int i = 0; i < 30; ++i) {
            scene.Frame();
            positions.push_back(scene.camera->GetTransform().Position());
        }
        return positions;
    };
    for (Vec3 p : run(1, 0.0f)) {
        // Compared without tolerance: a gain of zero must leave the position untouched, not merely
        // close.
        EXPECT_EQ(p, Vec3(0, 5, 0));
    }
    auto shaken = run(1, 2.0f);
    EXPECT_EQ(shaken, run(1, 2.0f));
    EXPECT_NE(shaken, run(2, 2.0f));
    float largest = 0.0f;
    for (Vec3 p : shaken) {
        largest = std::max(largest, glm::length(p - Vec3(0, 5, 0)));
    }
    // Default amplitude 0.1 per axis, doubled by the gain.
    EXPECT_GT(largest, 0.01f);
    // The bound is the length of an offset with two axes at their full 0.2: sqrt(0.04 + 0.04),
    // about 0.283. The small extra allows for float rounding.
    EXPECT_LE(largest, 0.2f * std::sqrt(2.0f) + 1e-4f);
}

TEST(VirtualCamera, BrainBlendsBetweenShotsWhenAsked) {
    CameraScene scene;
    LoadContext context;
    LoadFields(*scene.brain, Json{{"_blendTime", 0.5f}}, context);
    scene.Shot("Start", 10, {0, 0, 0});
    scene.Frame();  // the first shot is a cut
    ExpectNear(scene.camera->GetTransform().Position(), {0, 0, 0});
    // The second shot appears only after a frame has made the first one live, so there is
    // something to blend from.
    scene.Shot("Rage", 20, {10, 0, 0});
    for (int i = 0; i < 15; ++i) {
        scene.Frame();
    }
    // Half-way in time is half-way in space with the eased curve.
    EXPECT_NEAR(scene.camera->GetTransform().Position().x, 5.0f, 1e-3f);
    // 15 frames are 0.25 s of the 0.5 s blend. The 16 that follow bring the total to 31 frames,
    // about 0.517 s, one frame more than needed, so rounding in the summed frame times cannot
    // leave the blend unfinished.
    EXPECT_TRUE(scene.brain->IsBlending());
    for (int i = 0; i < 16; ++i) {
        scene.Frame();
    }
    EXPECT_FALSE(scene.brain->IsBlending());
    ExpectNear(scene.camera->GetTransform().Position(), {10, 0, 0});
}

}  // namespace
}  // namespace mr
