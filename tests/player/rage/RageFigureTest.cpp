#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "player/figure/MonsterFigure.h"
#include "player/rage/RageScene.h"

namespace mr {
namespace {

using test::RageScene;

// The body's figure glows red for as long as its rage meter is in rage mode, then each part
// has its own glow back.
TEST(RageFigure, TheFigureGlowsRedWhileRaging) {
    RageScene s(0.25f);
    SceneObject* look = s.rig.world.CreateObject("Look", &s.rig.boy->GetObject());
    look->SetActive(false);
    auto* figure = look->AddComponent<MonsterFigure>();
    test::SetFields(*figure, {{"_recipe", "Figures/Runner"}});
    look->SetActive(true);
    auto glow = [&] {
        float red = 0.0f;
        for (Renderer* r : figure->Figure()->GetComponentsInChildren<Renderer>()) {
            red = std::max(red, r->ResolveColor("_EmissionColor", Color{}).R);
        }
        return red;
    };
    s.rig.Frame();
    EXPECT_FALSE(figure->Raging());
    const float calm = glow();

    s.rage->AddForce(1.0f);
    s.rig.Frame();
    EXPECT_TRUE(figure->Raging());
    EXPECT_GT(glow(), calm + 0.4f);

    s.rig.Frame(5);  // drained: rage mode over
    EXPECT_FALSE(figure->Raging());
    EXPECT_FLOAT_EQ(calm, glow());
}

}  // namespace
}  // namespace mr
