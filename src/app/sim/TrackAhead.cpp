#include "app/sim/TrackAhead.h"

#include <typeindex>
#include <unordered_map>

#include "movement/segments/PathSegment.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/paths/PathCreator.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"
#include "track/coins/Coin.h"
#include "track/enemies/Enemy.h"
#include "track/enemies/Stickman.h"
#include "track/gates/Gate.h"
#include "track/gates/TrapGates.h"
#include "track/platforms/JumpPlatform.h"
#include "track/traps/ElectricGates.h"
#include "track/traps/LavaTrap.h"
#include "track/traps/PassiveTrap.h"
#include "track/traps/Trap.h"
#include "track/walls/BrickWall.h"
#include "track/walls/DestructibleBlock.h"
#include "track/walls/Wall.h"

namespace mr {
namespace {

// The next number for a kind of track thing (TrackCache::All).
size_t NextKind() {
    static size_t kinds = 0;
    return kinds++;
}

// Health a player keeps in hand after breaking a wall before it counts the wall as breakable.
constexpr int WallHealthMargin = 4;

class Reader {
public:
    Reader(World& world, TrackCache& cache, PathSegment& segment, Player& player, float lookAhead)
        : _world(world), _cache(cache), _segment(segment), _lookAhead(lookAhead) {
        // Watched before the first search on it: a search rebuilds a path whose road moved.
        cache.Watch(segment);
        _health = player.Health().CurrentValue();
        _runnerAlong = segment.GetClosestDistanceAlongPath(player.GetTransform().Position());
        if (Monster* monster = player.CurrentMonster()) {
            if (const Evolution* evolution = monster->Evolution()) {
                _damage = evolution->Damage();
            }
        }
    }

    // Every T in the scene on an active object, valued by `value`.
    template <class T, class F>
    void Each(F value, bool centreOnly = false) {
        for (TrackCache::Entry& entry : _cache.All<T>(_world)) {
            Component* thing = entry.Thing.Get();
            if (thing != nullptr && thing->GetObject().ActiveInHierarchy()) {
                AddAt(entry, *thing, value(static_cast<T&>(*thing)), centreOnly);
            }
        }
    }

    void AddAt(TrackCache::Entry& entry, Component& thing, float value, bool centreOnly) {
        // The first volume of the thing's own object stays the first while it lives (volumes
        // are only ever added after it); one on a child depends on which children are active.
        Collider* volume = entry.OwnVolume.Get();
        if (volume == nullptr) {
            volume = thing.GetComponentInChildren<Collider>();
            if (volume != nullptr && &volume->GetObject() == &thing.GetObject()) {
                entry.OwnVolume = volume;
            }
        }
        Vec3 centre;
        float halfWidth = 0.5f;
        if (volume != nullptr) {
            const Bounds box = volume->Bounds();
            centre = box.Center();
            halfWidth = box.Extents().x;
        } else {
            centre = thing.GetTransform().Position();
        }
        if (entry.Segment.Get() != &_segment || entry.PathRevision != _cache.PathRevision() ||
            entry.Centre != centre) {
            entry.Segment = ObjectRef<Component>(&_segment);
            entry.PathRevision = _cache.PathRevision();
            entry.Centre = centre;
            entry.Along = _segment.GetClosestDistanceAlongPath(centre);
            entry.Across.reset();
        }
        const float ahead = entry.Along - _runnerAlong;
        if (ahead < -1.0f || ahead > _lookAhead) {
            return;
        }
        if (!entry.Across) {
            entry.Across = _segment.GetOffsetByPosition(centre);
        }
        const float across = *entry.Across;
        _things.push_back({ahead, across - halfWidth, across + halfWidth, value, centreOnly});
    }

    int Health() const { return _health; }
    int Damage() const { return _damage; }
    std::vector<TrackThing> Take() { return std::move(_things); }

private:
    World& _world;
    TrackCache& _cache;
    PathSegment& _segment;
    float _lookAhead;
    float _runnerAlong = 0.0f;
    int _health = 0;
    int _damage = 1;
    std::vector<TrackThing> _things;
};

}  // namespace

template <class T>
std::vector<TrackCache::Entry>& TrackCache::All(World& world) {
    // A number per kind, so a look-up is an index and not a comparison of type names.
    static const size_t kind = NextKind();
    if (_byKind.size() <= kind) {
        _byKind.resize(kind + 1);
    }
    std::optional<std::vector<Entry>>& things = _byKind[kind];
    if (!things) {
        things.emplace();
        // One walk over the scene serves every kind; whether a component is a T depends on
        // its type alone, so each type is asked once.
        if (!_sceneRead) {
            _sceneRead = true;
            for (Component* component : world.FindAll<Component>(true)) {
                _scene.emplace_back(component);
            }
        }
        std::unordered_map<std::type_index, bool> isT;
        for (const ObjectRef<Component>& ref : _scene) {
            Component* component = ref.Get();
            if (component == nullptr) {
                continue;
            }
            auto [known, first] = isT.try_emplace(std::type_index(typeid(*component)), false);
            if (first) {
                known->second = dynamic_cast<T*>(component) != nullptr;
            }
            if (known->second) {
                things->emplace_back().Thing = component;
            }
        }
    }
    return *things;
}

void TrackCache::Watch(PathSegment& segment) {
    for (const ObjectRef<Component>& watched : _watched) {
        if (watched.Get() == &segment) {
            return;
        }
    }
    _watched.emplace_back(&segment);
    if (PathCreator* creator = segment.GetComponent<PathCreator>()) {
        _pathUpdates += creator->PathUpdated.Connect([this] { ++_pathRevision; });
    }
}

void TrackCache::Clear() {
    _byKind.clear();
    _scene.clear();
    _sceneRead = false;
    _watched.clear();
    _pathUpdates.Clear();
}

std::vector<TrackThing> ReadTrackAhead(World& world, TrackCache& cache, PathSegment& segment,
                                       Player& player, float lookAhead) {
    Reader r(world, cache, segment, player, lookAhead);
    r.Each<Coin>([](Coin&) { return 1.0f; });
    r.Each<Stickman>([](Stickman&) { return 2.0f; });
    r.Each<JumpPlatform>([](JumpPlatform&) { return 0.5f; });
    r.Each<DestructibleBlock>([](DestructibleBlock&) { return -3.0f; });  // each costs health
    // A gate hands over another monster; a stronger hitter breaks walls for less health.
    r.Each<Gate>(
        [](Gate& gate) {
            Monster* monster = gate.GetMonster();
            const Evolution* evolution = monster ? monster->Evolution() : nullptr;
            return 3.0f + (evolution ? 0.2f * static_cast<float>(evolution->Damage()) : 0.0f);
        },
        true);
    // A wall costs about its own health to break and pays rage and score: weak ones are worth
    // it, strong ones less, and one that would leave the player too weak is worth a detour.
    r.Each<Wall>([&](Wall& wall) {
        const float cost = wall.CurrentHealth();
        return static_cast<float>(r.Health()) > cost + WallHealthMargin ? 0.5f - cost : -25.0f;
    });
    r.Each<BrickWall>([&](BrickWall& brick) {
        return r.Health() > brick.Damage() + WallHealthMargin ? 0.5f : -15.0f;
    });
    r.Each<Trap>([](Trap&) { return -10.0f; });
    r.Each<LavaTrap>([](LavaTrap&) { return -10.0f; });
    r.Each<PassiveTrap>([](PassiveTrap&) { return -8.0f; });
    r.Each<ElectricGates>([](ElectricGates&) { return -10.0f; });
    r.Each<TrapGates>([](TrapGates&) { return -6.0f; });
    r.Each<Enemy>([](Enemy&) { return -6.0f; });
    return r.Take();
}

}  // namespace mr
