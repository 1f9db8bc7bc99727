#include "app/sim/TrackAhead.h"

#include "movement/segments/PathSegment.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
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

// Health a player keeps in hand after breaking a wall before it counts the wall as breakable.
constexpr int WallHealthMargin = 4;

class Reader {
public:
    Reader(World& world, TrackCache& cache, PathSegment& segment, Player& player, float lookAhead)
        : _world(world), _cache(cache), _segment(segment), _lookAhead(lookAhead) {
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
        for (const ObjectRef<Component>& ref : _cache.All<T>(_world)) {
            Component* thing = ref.Get();
            if (thing != nullptr && thing->GetObject().ActiveInHierarchy()) {
                AddAt(*thing, value(static_cast<T&>(*thing)), centreOnly);
            }
        }
    }

    void AddAt(Component& thing, float value, bool centreOnly) {
        Collider* volume = thing.GetComponentInChildren<Collider>();
        Vec3 centre = volume ? volume->Bounds().Center() : thing.GetTransform().Position();
        float halfWidth = volume ? volume->Bounds().Extents().x : 0.5f;
        float ahead = _segment.GetClosestDistanceAlongPath(centre) - _runnerAlong;
        if (ahead < -1.0f || ahead > _lookAhead) {
            return;
        }
        float across = _segment.GetOffsetByPosition(centre);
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
const std::vector<ObjectRef<Component>>& TrackCache::All(World& world) {
    auto [it, added] = _byType.try_emplace(std::type_index(typeid(T)));
    if (added) {
        for (T* thing : world.FindAll<T>(true)) {
            it->second.emplace_back(thing);
        }
    }
    return it->second;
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
