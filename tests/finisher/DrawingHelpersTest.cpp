/*
 * Tests three small drawing components that do not depend on each other: one turns a display with
 * the camera, one switches on a camera's depth texture, and one fixes an outline offset per
 * renderer. Each test builds its own World, sets up the object, then activates it or runs frames
 * and reads the result from the camera, transform or renderer. Where a component acts on
 * activation, its object stays inactive until everything it reads is in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "finisher/EnableDepth.h"
#include "finisher/LookAtCamera.h"
#include "finisher/OutlineDepthOffsetInverter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/rendering/Renderer.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The display turns with the camera in the same frame the brain moves the camera, so a flat
// display never lags a frame behind the view.
TEST(LookAtCamera, HasTheCamerasOrientationInTheFrameTheCameraTurns) {
    World world;
    SceneObject* eye = world.CreateObject("Main Camera");
    Camera* camera = eye->AddComponent<Camera>();
    eye->AddComponent<CameraBrain>();
    // The test turns this virtual camera, and the brain carries the rotation over to the main
    // camera during the frame.
    SceneObject* shot = world.CreateObject("Shot");
    shot->AddComponent<VirtualCamera>();
    SceneObject* display = world.CreateObject("Display");
    // Away from the camera's axis, so turning to face the camera's position would give a different
    // rotation from copying its orientation.
    display->GetTransform().SetPosition(Vec3(3.0f, 1.0f, 8.0f));
    display->AddComponent<LookAtCamera>()->SetCamera(camera);

    // Two of the rotations include roll, which the display must copy as well.
    for (const Vec3 euler : {Vec3(0.0f), Vec3(20.0f, 135.0f, 10.0f), Vec3(-35.0f, 270.0f, 0.0f),
                             Vec3(5.0f, 45.0f, -60.0f)}) {
        shot->GetTransform().SetRotation(Rotation::FromEuler(euler));
        world.Frame(Frame60);
        // Confirms first that the camera itself turned; otherwise the next check could pass with
        // both left unmoved.
        EXPECT_LT(Rotation::Angle(eye->GetTransform().Rotation(), Rotation::FromEuler(euler)),
                  0.01f);
        EXPECT_LT(
            Rotation::Angle(display->GetTransform().Rotation(), eye->GetTransform().Rotation()),
            0.01f)
            << "camera at " << euler.x << ", " << euler.y << ", " << euler.z;
    }
    EXPECT_EQ(display->GetTransform().Position(), Vec3(3.0f, 1.0f, 8.0f));
}

TEST(EnableDepth, SwitchesTheCameraOnItsObjectToADepthTexture) {
    World world;
    SceneObject* object = world.CreateObject("Main Camera");
    object->SetActive(false);
    Camera* camera = object->AddComponent<Camera>();
    object->AddComponent<EnableDepth>();
    // Read while the object is still inactive, to show that the component causes the switch, not
    // the camera's default.
    EXPECT_FALSE(camera->DepthTexture());
    object->SetActive(true);
    EXPECT_TRUE(camera->DepthTexture());

    // Capturing starts before the component is created, so the message is caught whether it comes
    // on creation or in the first frame.
    LogCapture log;
    world.CreateObject("NoCamera")->AddComponent<EnableDepth>();
    world.Frame(Frame60);
    EXPECT_TRUE(log.Contains("EnableDepth on \"NoCamera\" needs a Camera"));
}

// The shared outline material has an offset of 0.3; the inverter pins the renderer to its own
// override: 0 without an earlier one, the earlier one otherwise, other overrides kept.
TEST(OutlineDepthOffsetInverter, PinsTheOffsetToTheRenderersOwnOverride) {
    // An empty `Earlier` means the renderer has no offset of its own before the inverter starts.
    struct Case {
        std::optional<float> Earlier;
        float Expected;
    };
    for (const Case& c : {Case{std::nullopt, 0.0f}, Case{0.7f, 0.7f}}) {
        World world;
        auto outline = std::make_shared<Material>("Outline");
        outline->SetFloat(OutlineDepthOffsetInverter::Property, 0.3f);
        SceneObject* object = world.CreateObject("Body");
        object->SetActive(false);
        Renderer* renderer = object->AddComponent<Renderer>();
        renderer->SetSharedMaterial(outline);
        MaterialProperties earlier;
        earlier.SetColor("_EmissionColor", Color{1.0f, 0.5f, 0.0f, 1.0f});
        if (c.Earlier) {
            earlier.SetFloat(OutlineDepthOffsetInverter::Property, *c.Earlier);
        }
        renderer->SetPropertyBlock(earlier);
        object->AddComponent<OutlineDepthOffsetInverter>();
        // Activated last, so the inverter meets the earlier overrides already on the renderer.
        object->SetActive(true);

        // The expected 0 and 0.7 differ from both the material's 0.3 and the fallback 1.0, so a
        // value from the wrong source fails.
        EXPECT_FLOAT_EQ(renderer->ResolveFloat(OutlineDepthOffsetInverter::Property, 1.0f),
                        c.Expected);
        EXPECT_TRUE(renderer->PropertyBlock().HasColor("_EmissionColor"));
        // The material is shared, so writing to it would shift the outline of every renderer using
        // it; a private instance would end the sharing.
        EXPECT_FLOAT_EQ(outline->GetFloat(OutlineDepthOffsetInverter::Property), 0.3f);
        EXPECT_FALSE(renderer->HasMaterialInstance());
    }
}

}  // namespace
}  // namespace mr
