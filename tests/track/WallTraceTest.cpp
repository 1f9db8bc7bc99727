#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "platform/trace/TraceWriter.h"
#include "player/PlayerRig.h"
#include "track/walls/GroupWalls.h"
#include "track/walls/Wall.h"

namespace mr {
namespace {

// Two walls of the game's template in a group, with every trace line kept.
TEST(WallTrace, ReportsHitsAndTheBreakOfStandingWallsOnly) {
    World world{GameWorldOptions(nullptr, 0)};
    std::vector<std::string> lines;
    world.Require<TraceWriter>().SetOutput(
        [&](const std::string& line) { lines.push_back(line.substr(line.find(' ', 2) + 1)); });
    SceneObject* group = world.CreateObject("Group");
    GroupWalls* walls = group->AddComponent<GroupWalls>();
    std::vector<Wall*> wall;
    for (int health : {2, 5}) {
        SceneObject* object = world.Instantiate(*Template::Load("Wall"), group);
        wall.push_back(object->GetComponent<Wall>());
        test::SetFields(*wall.back(), {{"_startCountBlocks", 2}, {"_startHealth", health}});
    }
    world.Frame(1.0f / 60.0f);

    wall[0]->TakeDamage(1);
    wall[0]->TakeDamage(1);
    // The burst reaches the wall already down too: nothing happens to it worth a line.
    walls->Destroy();
    EXPECT_EQ(lines, (std::vector<std::string>{"wall_hit health=1", "wall_hit health=0",
                                               "wall_broken", "wall_hit health=0", "wall_broken"}));
}

}  // namespace
}  // namespace mr
