#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/rendering/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"

namespace mr {
namespace {

// A level's UI in size: `screens` full-screen panels with a canvas group each, every one
// holding a grid of buttons with a label; all but the last panel hidden (no raycasts).
struct UiScene {
    World world;
    explicit UiScene(int screens, int buttonsPerScreen) {
        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        for (int s = 0; s < screens; ++s) {
            SceneObject* panel = Element(canvas, {0, 0}, {1, 1}, {0, 0});
            panel->AddComponent<Image>();
            panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(s == screens - 1);
            for (int b = 0; b < buttonsPerScreen; ++b) {
                Vec2 anchor{0.1f + 0.2f * static_cast<float>(b % 5),
                            0.1f + 0.1f * static_cast<float>(b / 5)};
                SceneObject* button = Element(panel, anchor, anchor, {150, 80});
                button->AddComponent<Image>();
                button->AddComponent<Button>();
                Element(button, {0, 0}, {1, 1}, {0, 0})->AddComponent<TextLabel>();
            }
        }
    }
    SceneObject* Element(SceneObject* parent, Vec2 min, Vec2 max, Vec2 size) {
        SceneObject* o = world.CreateObject("E", parent);
        auto* layout = o->AddComponent<RectTransform>();
        layout->SetAnchorMin(min);
        layout->SetAnchorMax(max);
        layout->SetSizeDelta(size);
        return o;
    }
};

// One pointer hit test, as made on every press and release.
void BM_UiRaycast(benchmark::State& state) {
    UiScene scene(8, static_cast<int>(state.range(0)));
    UISystem& ui = scene.world.Require<UISystem>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.Raycast({540, 300}));
    }
    state.SetLabel(std::to_string(8 * state.range(0)) + " buttons");
}
BENCHMARK(BM_UiRaycast)->Arg(10)->Arg(40);

// Laying out the whole UI again, as after a change of screen size.
void BM_UiRebuildLayout(benchmark::State& state) {
    UiScene scene(8, static_cast<int>(state.range(0)));
    UISystem& ui = scene.world.Require<UISystem>();
    Screen& screen = scene.world.Require<Screen>();
    bool portrait = true;
    for (auto _ : state) {
        screen.SetSize(portrait ? Vec2(1080, 1920) : Vec2(1920, 1080));
        portrait = !portrait;
        ui.RebuildLayout();
    }
}
BENCHMARK(BM_UiRebuildLayout)->Arg(10)->Arg(40);

}  // namespace
}  // namespace mr
