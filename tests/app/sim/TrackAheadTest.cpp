/*
 * Checks that reading the track with a TrackCache kept between calls gives the same answer as
 * reading it with an empty one. FirstLevel loads level 1 undrawn and finds the runner and its
 * road. The test reads through the kept cache, changes the scene, reads again and compares the
 * result with Fresh, which starts from a new cache on each call. Readings are compared as text
 * from Describe, so a failure prints the things themselves.
 */
#include "app/sim/TrackAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "movement/MovementSystem.h"
#include "movement/segments/PathSegment.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneList.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "player/Player.h"
#include "track/coins/Coin.h"

namespace mr {
namespace {

// Keeps the order of the things, so two readings that differ only in order compare as different.
// std::to_string writes floating values with six decimals; smaller differences do not show.
std::string Describe(const std::vector<TrackThing>& things) {
    std::string text;
    for (const TrackThing& t : things) {
        text += std::to_string(t.Ahead) + " [" + std::to_string(t.Left) + ", " +
                std::to_string(t.Right) + "] " + std::to_string(t.Value) +
                (t.CentreOnly ? " centre" : "") + "\n";
    }
    return text;
}

// The first level as the autoplayer sees it before the start: the runner on its first road.
struct FirstLevel {
    // Declared before Game, which is given its address: members are destroyed in reverse order, so
    // the store outlives the world.
    MemoryKeyValueStore Store;
    World Game{GameWorldOptions(&Store, 5)};
    Player* Runner = nullptr;
    PathSegment* Road = nullptr;

    FirstLevel() {
        Game.SetDrawn(false);
        Game.SetSceneList(SceneList::LoadDefault());
        Game.LoadSceneNow(1);
        Game.Frame(1.0f / 60.0f);
        Runner = Game.FindFirstActive<Player>();
        // Road is also null when no runner was found, so checking Road alone is enough before
        // Fresh or the reader dereferences either.
        Road = Runner ? Runner->GetComponent<MovementSystem>()->CurrentRoad() : nullptr;
    }

    // What a reader that has never seen the scene finds now.
    std::vector<TrackThing> Fresh() {
        TrackCache cache;
        return ReadTrackAhead(Game, cache, *Road, *Runner, LookAhead);
    }

    static constexpr float LookAhead = 60.0f;
};

// The reading kept between decisions answers exactly what a first reading would, after things
// move sideways or along, go inactive, and after the road itself moves (its path is rebuilt).
TEST(TrackAhead, AReaderThatRemembersTheTrackReadsWhatAFirstReadingWould) {
    FirstLevel level;
    ASSERT_NE(level.Road, nullptr);
    // Must stay the same object through all the reads below; a new one for each read would leave
    // nothing to test.
    TrackCache kept;
    auto read = [&] {
        return ReadTrackAhead(level.Game, kept, *level.Road, *level.Runner, FirstLevel::LookAhead);
    };
    const std::vector<TrackThing> first = read();
    ASSERT_FALSE(first.empty()) << "level 1 has coins and gates within reach of the start";
    EXPECT_EQ(Describe(read()), Describe(first));
    EXPECT_EQ(Describe(first), Describe(level.Fresh()));

    // The two coins nearest ahead of the runner, well within reach.
    std::vector<Coin*> coins = level.Game.FindAll<Coin>();
    auto along = [&](Coin* coin) {
        return level.Road->GetClosestDistanceAlongPath(coin->GetTransform().Position());
    };
    const float start =
        level.Road->GetClosestDistanceAlongPath(level.Runner->GetTransform().Position());
    // With the limit at 40 a coin stays within the LookAhead of 60 after it is moved: at most 40 +
    // 4 = 44 ahead.
    std::erase_if(coins, [&](Coin* coin) {
        return along(coin) < start + 5.0f || along(coin) > start + 40.0f;
    });
    std::sort(coins.begin(), coins.end(), [&](Coin* a, Coin* b) { return along(a) < along(b); });
    ASSERT_GE(coins.size(), 2u);
    struct Change {
        const char* What;
        std::function<void()> Apply;
    };
    // The changes add up: coin 0 has already moved sideways when it moves along, and coin 1 is
    // still inactive when the road moves.
    const std::vector<Change> changes = {
        {"a coin moves sideways",
         [&] {
             Transform& t = coins[0]->GetTransform();
             t.SetPosition(t.Position() + Vec3(0.75f, 0.0f, 0.0f));
         }},
        {"a coin moves along the road",
         [&] {
             Transform& t = coins[0]->GetTransform();
             t.SetPosition(t.Position() + Vec3(0.0f, 0.0f, 4.0f));
         }},
        {"a coin goes inactive", [&] { coins[1]->GetObject().SetActive(false); }},
        {"the road moves sideways",
         [&] {
             Transform& t = level.Road->GetTransform();
             t.SetPosition(t.Position() + Vec3(1.5f, 0.0f, 0.0f));
         }},
    };
    std::string before = Describe(read());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        change.Apply();
        const std::string after = Describe(read());
        // Without this check, a change that never reached the reading would let a stale cache pass
        // the comparison below.
        EXPECT_NE(after, before) << "the change should show in the reading";
        EXPECT_EQ(after, Describe(level.Fresh()));
        before = after;
    }
}

}  // namespace
}  // namespace mr
