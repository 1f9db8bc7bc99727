/*
 * Loads the finisher's monster place list from the game's resources and checks that it holds three
 * places, each with a body template that builds a Monster, at heights 0, 1 and 2 in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "finisher/FinisherMonsterPlaceList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"
#include "player/monsters/Monster.h"

namespace mr {
namespace {

// The game's list loads with a monster body and a height per place.
TEST(FinisherMonsterPlaceList, TheGameListNamesMonsterBodiesWithTheirHeights) {
    const auto list =
        Resources::Load<FinisherMonsterPlaceList>(FinisherMonsterPlaceList::ResourceName);
    ASSERT_EQ(list->FinisherMonsterPlaces().size(), 3u);
    std::vector<int> heights;
    World world;
    for (const FinisherMonsterPlace& place : list->FinisherMonsterPlaces()) {
        ASSERT_NE(place.Monster, nullptr);
        // The Monster component is looked up on an instantiated copy, which proves that the
        // template can really be built.
        SceneObject* copy = world.Instantiate(*place.Monster);
        EXPECT_NE(copy->GetComponent<Monster>(), nullptr) << place.Monster->Name();
        heights.push_back(place.Height);
    }
    EXPECT_EQ(heights, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace mr
