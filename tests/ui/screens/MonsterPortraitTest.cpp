/*
 * Takes the expected number of shapes from a monster's figure recipe and compares it with the
 * images found under the portrait after each show and one frame. Since the count and the tints
 * come from the loaded recipe, edits to the figure data carry over into the expectations.
 */
#include "ui/screens/MonsterPortrait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/figure/FigureRecipe.h"
#include "player/monsters/MonsterView.h"

namespace mr {
namespace {

// The game's own monster: one picture shape per first-form part (two for a mirrored one), in
// the part's tint; showing again replaces the picture.
TEST(MonsterPortrait, DrawsTheFirstFormsShapesAndReplacesItsPicture) {
    World world;
    SceneObject* object = world.CreateObject("Portrait");
    object->AddComponent<RectTransform>()->SetSizeDelta(Vec2(150.0f));
    MonsterPortrait* portrait = object->AddComponent<MonsterPortrait>();
    const auto view = Resources::Load<MonsterView>("MonsterViews/CinderHusk");
    const auto recipe = Resources::Load<FigureRecipe>("Figures/CinderHusk");
    size_t expected = 0;
    for (const FigurePart& part : recipe->Parts) {
        if (part.FromForm == 0) {
            expected += part.Mirror ? 2 : 1;
        }
    }
    // Guards against a recipe with hardly any first-form parts, where a near-empty picture would
    // match the count.
    ASSERT_GT(expected, 3u);

    // Both rounds use the same portrait, so a picture left from the first would make two children
    // and fail the count.
    for (int shows = 1; shows <= 2; ++shows) {
        portrait->Show(*view);
        world.Frame(1.0f / 60.0f);
        ASSERT_EQ(object->GetTransform().Children().size(), 1u) << "shown " << shows;
        SceneObject& picture = object->GetTransform().Children()[0]->GetObject();
        EXPECT_EQ(picture.Name(), "Picture");
        const auto shapes = picture.GetComponentsInChildren<Image>();
        ASSERT_EQ(shapes.size(), expected);
        for (const Image* shape : shapes) {
            EXPECT_LE(shape->GetComponent<RectTransform>()->Size().y, 150.0f);
            // Compared for exact equality, so the portrait has to pass the tint on unaltered;
            // parts of later forms are searched too.
            const bool tinted =
                std::any_of(recipe->Parts.begin(), recipe->Parts.end(),
                            [&](const FigurePart& part) { return part.Tint == shape->GetColor(); });
            EXPECT_TRUE(tinted);
        }
    }
}

}  // namespace
}  // namespace mr
