/*
 * Opens a level through the boot scene, enters the victory screen about two seconds into the app
 * and checks whether an interstitial starts. The constructor of the helper struct does the whole
 * run, so the tests only read the outcome from the records, the store and the screen. Scene 1 gets
 * its ad despite the early time, while scene 2 is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/boot/GameLayers.h"
#include "frame/services/Services.h"
#include "platform/core/World.h"
#include "platform/scene/SceneList.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/screens/VictoryMenuScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// The game's own scenes from the boot scene: level `scene` is opened, and two seconds into the
// app (an interstitial has loaded) its victory screen is entered.
struct VictoryAtTwoSeconds {
    explicit VictoryAtTwoSeconds(int scene) {
        world.SetSceneList(SceneList::LoadDefault());
        world.LoadSceneNow(0);
        world.Frame(Frame60);
        // The boot scene moves on to scene 1 by itself, so only another scene has to be requested;
        // the request is carried out in the next frame.
        if (scene != world.ActiveSceneIndex()) {
            world.RequestSceneLoad(scene);
            world.Frame(Frame60);
        }
        while (world.GetTime().Now() < 2.0f) {
            world.Frame(Frame60);
        }
        // Marked just before the screen is entered, so that only starts caused by it are counted.
        before = Records().size();
        machine = Services::Container().Single<GameUIStateMachine>();
        machine->EnterState<VictoryMenuScreenState, int>(100);
    }
    const std::vector<EventsRecorder::Record>& Records() {
        return world.Require<AnalyticsSdks>().Recorder().Records();
    }
    int InterstitialStarts() {
        int starts = 0;
        for (size_t i = before; i < Records().size(); ++i) {
            // The event goes to both analytics SDKs. Counting the product record alone makes one
            // shown ad count as 1, not 2.
            starts += Records()[i].Name == "InterstitialStart" && Records()[i].Sdk == "product";
        }
        return starts;
    }

    // The world gets a pointer to this store, so the store has to be declared first and outlive
    // it.
    MemoryKeyValueStore store;
    World world{GameWorldOptions(&store, 1)};
    std::shared_ptr<GameUIStateMachine> machine;
    size_t before = 0;
};

TEST(VictoryInterstitial, TheFirstLevelsSceneShowsItWithinTheFirstThirtySeconds) {
    VictoryAtTwoSeconds run(1);
    ASSERT_EQ(1, run.world.ActiveSceneIndex());
    EXPECT_EQ(1, run.InterstitialStarts());
    EXPECT_EQ(1, run.store.GetInt("InterstitialViews"));
}

// Refused on another level's scene: nothing is counted and the victory panel shows at once.
TEST(VictoryInterstitial, AnotherScenesRequestIsRefusedAndTheScreenShowsAtOnce) {
    VictoryAtTwoSeconds run(2);
    ASSERT_EQ(2, run.world.ActiveSceneIndex());
    EXPECT_EQ(0, run.InterstitialStarts());
    EXPECT_FALSE(run.store.HasKey("InterstitialViews"));
    auto* victory = run.world.FindFirstActive<VictoryMenuScreenState>();
    ASSERT_NE(nullptr, victory);
    // With no ad to wait for, the panel must be fully opaque without another frame being run.
    EXPECT_FALSE(victory->WaitingForAd());
    EXPECT_EQ(1.0f, victory->GetObject().GetComponent<CanvasGroup>()->Alpha());
}

}  // namespace
}  // namespace mr
