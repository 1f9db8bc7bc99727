/*
 * Loads scene files written as JSON text and checks that the components come out with the values
 * their fields gave. Each test writes its text to a temporary file, loads it into a fresh world
 * and removes the file at the end. The first test also runs one frame, so that the camera has
 * taken up its shot before it is read, and then copies a UI element; the second checks the error
 * raised for a value outside a fixed set of names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/World.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace mr {
namespace {

// The name is a fixed one in the shared temporary directory, so a second call with the same name
// overwrites the first file. Callers remove the file themselves.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("mr-presentation-" + name);
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the path is returned to be loaded.
    std::ofstream(path) << text;
    return path;
}

// Cameras, renderers and UI as scene files write them, copies included.
TEST(PresentationSceneFile, ComponentsLoadByTheirFieldNames) {
    auto file = Write("scene.json", R"({"objects": [
        {"name": "Main Camera", "components": [
            {"type": "Camera", "_fieldOfView": 50, "_depthTexture": true},
            {"type": "CameraBrain", "_blendTime": 0.5}]},
        {"name": "Runner", "position": [0, 0, 3], "components": [
            {"type": "Renderer", "_mesh": "Capsule"},
            {"type": "ParticleEffect", "_playOnCreation": false, "_duration": 2}]},
        {"name": "Run Camera", "components": [
            {"type": "VirtualCamera", "_priority": 15, "_follow": "Runner", "_lookAt": "Runner",
             "_followOffset": [0, 4, -6], "_followSpace": "World", "_fieldOfView": 55},
            {"type": "CameraNoise", "_amplitudeGain": 0}]},
        {"name": "UI", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "_sortingOrder": 2},
            {"type": "CanvasGroup", "_alpha": 0.5, "_blocksRaycasts": false}],
         "children": [
            {"name": "Start", "components": [
                {"type": "RectTransform", "_anchorMin": [0.5, 0], "_anchorMax": [0.5, 0],
                 "_anchoredPosition": [0, 200], "_sizeDelta": [400, 120]},
                {"type": "Image", "_sprite": "button", "_color": "#FF0000"},
                {"type": "Button", "_interactable": false}],
             "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1],
                 "_sizeDelta": [0, 0]},
                {"type": "TextLabel", "_text": "Play", "_alignment": "Bottom"}]}]},
            {"name": "Bar", "components": [
                {"type": "RectTransform"},
                {"type": "Slider", "_maxValue": 10, "_value": 4, "_wholeNumbers": true}]}]}]})");
    World world;
    world.LoadSceneFileNow(file.string());
    world.Frame(1.0f / 60.0f);

    EXPECT_TRUE(world.FindObject("Main Camera")->GetComponent<Camera>()->DepthTexture());
    auto* shot = world.FindObject("Run Camera")->GetComponent<VirtualCamera>();
    EXPECT_EQ(shot->Follow(), world.FindObject("Runner"));
    EXPECT_EQ(world.FindObject("Main Camera")->GetComponent<CameraBrain>()->LiveCamera(), shot);
    // Runner at (0, 0, 3) plus the follow offset (0, 4, -6) gives (0, 4, -3). The exact comparison
    // relies on the noise gain of 0 in the file, and on the first shot being taken at once in
    // spite of the blend time of 0.5.
    EXPECT_EQ(world.FindObject("Main Camera")->GetTransform().Position(), Vec3(0, 4, -3));
    // The live shot's 55 has replaced the 50 that the file gives the camera itself.
    EXPECT_FLOAT_EQ(world.FindObject("Main Camera")->GetComponent<Camera>()->FieldOfView(), 55);
    EXPECT_EQ(world.FindObject("Runner")->GetComponent<Renderer>()->Shape(),
              PrimitiveShape::Capsule);
    EXPECT_FALSE(world.FindObject("Runner")->GetComponent<ParticleEffect>()->IsPlaying());

    SceneObject* start = world.FindObject("UI/Start");
    EXPECT_EQ(start->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    // The colour has no alpha part and loads as opaque, so the 0.5 comes from the group on the
    // parent.
    EXPECT_FLOAT_EQ(start->GetComponent<Image>()->EffectiveAlpha(), 0.5f);
    EXPECT_FALSE(start->GetComponent<Button>()->IsInteractable());
    // The anchor is the middle of the bottom edge, (540, 0), and the offset moves the centre to
    // (540, 200). Half of 400 x 120 to each side gives (340, 140) to (740, 260).
    EXPECT_EQ(start->GetComponent<RectTransform>()->ScreenRect(), (Rect{{340, 140}, {740, 260}}));
    EXPECT_EQ(world.FindObject("UI/Start/Label")->GetComponent<TextLabel>()->Alignment(),
              TextAlignment::Bottom);
    // The file sets no minimum, so the value is measured from 0: 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(world.FindObject("UI/Bar")->GetComponent<Slider>()->NormalizedValue(), 0.4f);

    // A copy keeps the fields and lays itself out where the original is.
    SceneObject* copy = world.Instantiate(*start, world.FindObject("UI"));
    EXPECT_EQ(copy->GetComponent<RectTransform>()->ScreenRect(),
              start->GetComponent<RectTransform>()->ScreenRect());
    EXPECT_EQ(copy->GetComponent<Image>()->Sprite(), "button");
    std::filesystem::remove(file);
}

TEST(PresentationSceneFile, BadNamesAreRefusedWithTheirPlace) {
    auto file = Write("bad.json", R"({"objects": [{"name": "Label", "components": [
        {"type": "RectTransform"}, {"type": "TextLabel", "_alignment": "Middle"}]}]})");
    World world;
    try {
        world.LoadSceneFileNow(file.string());
        // Reached only if loading did not throw. ADD_FAILURE does not end the test, so the file is
        // still removed below.
        ADD_FAILURE() << "an unknown alignment was accepted";
    } catch (const SceneFileError& e) {
        std::string what = e.what();
        // The message must name both the object and the field, so that whoever edits a scene file
        // can find the bad entry.
        EXPECT_NE(what.find("Label"), std::string::npos) << what;
        EXPECT_NE(what.find("_alignment"), std::string::npos) << what;
        // The full list is compared as text, so adding, renaming or reordering an alignment means
        // changing this string as well.
        EXPECT_NE(what.find("expected one of TopLeft, Top, TopRight, Left, Center, Right, "
                            "BottomLeft, Bottom, BottomRight, got \"Middle\""),
                  std::string::npos)
            << what;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace mr
