#pragma once

#include <vector>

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

// Reads the scene's gates, walls, brick walls, blocks, coins, platforms, traps, enemies and
// stickmen within `lookAhead` on `segment` ahead of the player's runner. Reads only; the
// world's objects are looked up afresh on every call, so nothing is held across frames.
std::vector<TrackThing> ReadTrackAhead(World& world, PathSegment& segment, Player& player,
                                       float lookAhead);

}  // namespace mr
