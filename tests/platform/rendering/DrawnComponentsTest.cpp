#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/rendering/DrawnComponents.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/Renderer.h"

namespace mr {
namespace {

// The lists hold exactly the renderers that are active and enabled, whatever happens to them
// and in whatever order; the same for particle effects.
std::set<Renderer*> AllDrawn(World& world) {
    std::set<Renderer*> drawn;
    for (Renderer* r : world.FindAll<Renderer>()) {
        if (r->IsActiveAndEnabled()) {
            drawn.insert(r);
        }
    }
    return drawn;
}

std::set<Renderer*> Listed(World& world) {
    const auto& list = world.Require<DrawnComponents>().Renderers();
    return {list.begin(), list.end()};
}

TEST(DrawnComponents, ListsWhatIsActiveAndEnabledThroughEveryChange) {
    World world;
    SceneObject* parent = world.CreateObject("Parent");
    std::vector<Renderer*> renderers;
    for (int i = 0; i < 6; ++i) {
        renderers.push_back(world.CreateObject("R" + std::to_string(i), i < 3 ? parent : nullptr)
                                ->AddComponent<Renderer>());
    }
    renderers[5]->SetEnabled(false);
    // Made after the objects: takes up the ones already enabled.
    world.Require<DrawnComponents>();
    EXPECT_EQ(Listed(world), AllDrawn(world));
    EXPECT_EQ(Listed(world).size(), 5u);

    parent->SetActive(false);  // three at once, from the middle of the list
    EXPECT_EQ(Listed(world), AllDrawn(world));
    renderers[5]->SetEnabled(true);
    renderers[3]->SetEnabled(false);
    EXPECT_EQ(Listed(world), AllDrawn(world));
    parent->SetActive(true);
    SceneObject* copy = world.Instantiate(renderers[4]->GetObject());
    EXPECT_EQ(Listed(world), AllDrawn(world));
    EXPECT_EQ(Listed(world).count(copy->GetComponent<Renderer>()), 1u);
    world.Destroy(&renderers[0]->GetObject());
    world.Destroy(copy);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(Listed(world), AllDrawn(world));
    EXPECT_EQ(Listed(world).size(), 4u);  // R1, R2, R4, R5
    const auto& list = world.Require<DrawnComponents>().Renderers();
    EXPECT_EQ(std::set<Renderer*>(list.begin(), list.end()).size(), list.size()) << "no twice";

    auto* effect = world.CreateObject("Burst")->AddComponent<ParticleEffect>();
    EXPECT_EQ(world.Require<DrawnComponents>().Effects(), std::vector<ParticleEffect*>{effect});
    effect->GetObject().SetActive(false);
    EXPECT_TRUE(world.Require<DrawnComponents>().Effects().empty());
}

}  // namespace
}  // namespace mr
