#pragma once

#include <optional>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"
#include "platform/math/MathTypes.h"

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

class Collider;
class Component;

// The scene's track things by kind, found once per scene (a walk over the whole scene costs
// more than the rest of a frame) and held weakly, so things destroyed since read as gone.
// Things added to the scene later are not seen. Clear it when a new scene starts.
//
// Each thing also keeps what the last reading found, so a thing that has not moved costs no
// new search along the road: its own volume (a volume on a child is looked up every time, as
// which child is active may change) and where its centre lay along and across the segment.
// Those remembered places are dropped whenever a road the reader used rebuilds its path.
class TrackCache {
public:
    struct Entry {
        ObjectRef<Component> Thing;
        ObjectRef<Collider> OwnVolume;  // a volume on the thing's own object, once found
        ObjectRef<Component> Segment;   // what Along and Across were measured on
        int PathRevision = -1;
        Vec3 Centre{0.0f};
        float Along = 0.0f;
        std::optional<float> Across;  // measured only for things within reach
    };

    template <class T>
    std::vector<Entry>& All(World& world);
    // Counts the rebuilds of `segment`'s path from now on (once per segment and scene).
    void Watch(PathSegment& segment);
    int PathRevision() const { return _pathRevision; }
    void Clear();

private:
    // By kind (a number per type, see All), filled at the kind's first look-up.
    std::vector<std::optional<std::vector<Entry>>> _byKind;
    // Every component of the scene, taken at the first kind's look-up (in the scene's order).
    std::vector<ObjectRef<Component>> _scene;
    bool _sceneRead = false;
    std::vector<ObjectRef<Component>> _watched;
    SubscriptionSet _pathUpdates;
    int _pathRevision = 0;
};

// Reads the scene's gates, walls, brick walls, blocks, coins, platforms, traps, enemies and
// stickmen within `lookAhead` on `segment` ahead of the player's runner, those whose objects
// are active now. Reads only.
std::vector<TrackThing> ReadTrackAhead(World& world, TrackCache& cache, PathSegment& segment,
                                       Player& player, float lookAhead);

}  // namespace mr
