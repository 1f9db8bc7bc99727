#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "platform/core/ObjectRef.h"

namespace mr {

class World;
class PathSegment;
class Player;

// What the track ahead of the runner holds, as the autoplayer sees it: each thing that matters
// with where it lies along the runner's segment and across it, and what running into it is
// worth to a player with the present health and monster.
struct TrackThing {
    float Ahead = 0.0f;  // along the segment, from the runner
    float Left = 0.0f;   // lateral extent, as offsets across the segment
    float Right = 0.0f;
    float Value = 0.0f;  // positive: worth taking; negative: worth avoiding
    // Whether the monster's body meets it as soon as it overlaps (walls, traps, coins) or only
    // when the monster's centre passes inside it (a gate between two others passes neither).
    bool CentreOnly = false;
};

class Component;

// The scene's track things by kind, found once per scene (a walk over the whole scene per kind
// costs more than the rest of a frame) and held weakly, so things destroyed since read as gone.
// Things added to the scene later are not seen. Clear it when a new scene starts.
class TrackCache {
public:
    template <class T>
    const std::vector<ObjectRef<Component>>& All(World& world);
    void Clear() { _byType.clear(); }

private:
    std::map<std::type_index, std::vector<ObjectRef<Component>>> _byType;
};

// Reads the scene's gates, walls, brick walls, blocks, coins, platforms, traps, enemies and
// stickmen within `lookAhead` on `segment` ahead of the player's runner, those whose objects
// are active now. Reads only.
std::vector<TrackThing> ReadTrackAhead(World& world, TrackCache& cache, PathSegment& segment,
                                       Player& player, float lookAhead);

}  // namespace mr
