/*
 * Instantiates the ground tile from its template and checks the factor on its label and what
 * activation does to the animators. Field values reach the tile as template overrides, so the
 * tests also cover how the component reads them. Activation sets an animator parameter at once,
 * and the state change is looked for only after a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/ui/TextLabel.h"
#include "track/walls/BlockGround.h"

namespace mr {
namespace {

TEST(BlockGround, ShowsItsFactorFollowedByX) {
    // Whole factors lose their decimals (2.0 gives "2X"), and 0.1, which a float cannot hold
    // exactly, must still show as "0.1X" without stray digits.
    for (const auto& [factor, shown] :
         {std::pair{2.0f, "2X"}, std::pair{1.5f, "1.5X"}, std::pair{0.1f, "0.1X"}}) {
        World world;
        const Json root{
            {"template", "BlockGround"},
            {"overrides",
             Json::array({Json{{"object", ""}, {"type", "BlockGround"}, {"_factor", factor}}})}};
        SceneObject* tile = world.Instantiate(Template("Tile", "", root));
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(tile->Find("Label/Factor")->GetComponent<TextLabel>()->Text(), shown);
        // An exact comparison: the factor must come back from Json unrounded.
        EXPECT_EQ(tile->GetComponent<BlockGround>()->GetFactor(), factor);
    }
}

// The second tile's state machine is the first tile's other animator.
TEST(BlockGround, ActivateSetsItsOwnAndTheOtherAnimator) {
    World world;
    const Json root{
        {"name", "Tiles"},
        {"children",
         Json::array({Json{{"name", "First"},
                           {"template", "BlockGround"},
                           {"overrides", Json::array({Json{{"object", ""},
                                                           {"type", "BlockGround"},
                                                           {"_otherAnimator", "Second"}}})}},
                      Json{{"name", "Second"}, {"template", "BlockGround"}}})}};
    SceneObject* tiles = world.Instantiate(Template("Tiles", "", root));
    Animator* first = tiles->Find("First")->GetComponent<Animator>();
    Animator* second = tiles->Find("Second")->GetComponent<Animator>();
    world.Frame(1.0f / 60.0f);

    tiles->Find("Second")->GetComponent<BlockGround>()->Activate();
    // The link runs one way. Second names no other animator, so activating it leaves First
    // untouched.
    EXPECT_FALSE(first->GetBool(BlockGround::ActivateParameter));
    EXPECT_TRUE(second->GetBool(BlockGround::ActivateParameter));

    // Reaches Activate by its name instead of a direct call.
    tiles->Find("First")->GetComponent<BlockGround>()->CallOperation("Activate");
    EXPECT_TRUE(first->GetBool(BlockGround::ActivateParameter));
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(first->CurrentStateInfo().Name, "Activated");
}

}  // namespace
}  // namespace mr
