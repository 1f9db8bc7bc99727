#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/serialization/JsonFields.h"
#include "platform/ui/Slider.h"

namespace mr {
namespace {

TEST(Slider, KeepsTheValueInBoundsAndTellsOnlyChanges) {
    test::UiTestScene scene;
    SceneObject* bar =
        scene.Element(scene.canvas, "Bar", {0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0});
    auto* slider = bar->AddComponent<Slider>();
    std::vector<float> told;
    Subscription s = slider->OnValueChanged.Connect([&](float v) { told.push_back(v); });

    slider->SetMaxValue(50);
    slider->SetValue(80);  // clamped to 50
    slider->SetValue(50);  // no change, no notice
    slider->SetMinValue(10);
    slider->SetValue(-5);  // clamped to 10
    slider->SetValueWithoutNotify(30);
    EXPECT_EQ(told, (std::vector<float>{50, 10}));
    EXPECT_FLOAT_EQ(slider->Value(), 30);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    // Raising the minimum past the value pulls the value up and tells it.
    slider->SetMinValue(40);
    EXPECT_EQ(told.back(), 40);
    slider->SetMaxValue(40);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
}

TEST(Slider, MovesItsFillElement) {
    test::UiTestScene scene;
    SceneObject* bar =
        scene.Element(scene.canvas, "Bar", {0, 0}, {0, 0}, {0, 0}, {200, 20}, {0, 0});
    SceneObject* fill = scene.Element(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The fill is set in the scene: declared fields resolve the reference.
    bar->SetActive(false);
    auto* slider = bar->AddComponent<Slider>();
    struct Context : LoadContext {
        SceneObject* Fill;
        SceneObject* ResolveObject(const Json&) override { return Fill; }
    } context;
    context.Fill = fill;
    LoadFields(*slider, Json{{"_maxValue", 4.0f}, {"_value", 3.0f}, {"_fillRect", "Bar/Fill"}},
               context);
    bar->SetActive(true);  // creation places the fill for the loaded value
    auto* layout = fill->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(layout->ScreenRect().Max.x, 150.0f);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(layout->ScreenRect().Max.x, 50.0f);
}

}  // namespace
}  // namespace mr
