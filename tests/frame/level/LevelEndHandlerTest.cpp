/*
 * Raises player deaths and finisher completions by hand and records which end of the level the
 * handler announces. A notice travels from Player::Dead or Finisher::Completed through
 * LevelEndHandler to its Lost or Won event, and in the last test on through GameEndScreenHandler
 * to the UI state machine. The first notice settles the result, so each case needs a fresh rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "finisher/Finisher.h"
#include "frame/level/LevelEndHandler.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "ui/screens/GameEndScreenHandler.h"
#include "ui/screens/LooseMenuScreenState.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {
namespace {

// A level end handler over a player and a finisher whose objects stay inactive: the handler
// only hears their events, which the tests raise as the real ones would.
struct EndRig {
    World world;
    Player* player = nullptr;
    Finisher* finisher = nullptr;
    LevelEndHandler* handler = nullptr;
    std::vector<std::string> ends;
    // Declared after the world, so the connections are destroyed before the objects whose events
    // they listen to.
    std::vector<Subscription> keep;

    // Without a finisher the handler is initialised with a null pointer for it, the setup of a
    // level that can only be lost.
    explicit EndRig(bool withFinisher = true) {
        SceneObject* runner = world.CreateObject("Runner");
        runner->SetActive(false);
        player = runner->AddComponent<Player>();
        if (withFinisher) {
            SceneObject* end = world.CreateObject("Finisher");
            end->SetActive(false);
            finisher = end->AddComponent<Finisher>();
        }
        handler = world.CreateObject("Level")->AddComponent<LevelEndHandler>();
        handler->Initialize(player, finisher);
        keep.push_back(handler->Lost.Connect([this](Player&) { ends.push_back("Lost"); }));
        keep.push_back(handler->Won.Connect(
            [this](int score) { ends.push_back("Won " + std::to_string(score)); }));
    }
};

TEST(LevelEndHandler, TheFirstNoticeIsFinal) {
    struct Case {
        const char* Name;
        std::vector<std::string> Notices;  // "die" or "win <score>", in order
        std::vector<std::string> Ends;
    };
    const Case cases[] = {
        {"death, then more blows", {"die", "die", "die"}, {"Lost"}},
        {"win", {"win 42"}, {"Won 42"}},
        {"win, then death and a second win", {"win 42", "die", "win 7"}, {"Won 42"}},
        {"death, then win", {"die", "win 42"}, {"Lost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EndRig rig;
        for (const std::string& notice : c.Notices) {
            if (notice == "die") {
                rig.player->Dead.Raise();
            } else {
                // Drops the four characters of "win " and parses the rest, so "win 42" completes
                // the finisher with a score of 42.
                rig.finisher->Completed.Raise(std::stoi(notice.substr(4)));
            }
        }
        EXPECT_EQ(c.Ends, rig.ends);
        // Holds after either kind of end, since each case has at least one notice.
        EXPECT_TRUE(rig.handler->Ended());
    }
}

TEST(LevelEndHandler, WithoutAFinisherTheLevelCanStillBeLost) {
    EndRig rig(false);
    rig.player->Dead.Raise();
    EXPECT_EQ(std::vector<std::string>{"Lost"}, rig.ends);
}

TEST(LevelEndHandler, DisabledHearsNothingAndEnabledAgainWatchesOnce) {
    EndRig rig;
    rig.handler->SetEnabled(false);
    // The handler is disabled here, so this death must go unheard and must not settle the level.
    rig.player->Dead.Raise();
    EXPECT_TRUE(rig.ends.empty());
    // Two enables with a disable between them: connections left over from the first would make the
    // handler watch the player twice.
    rig.handler->SetEnabled(true);
    rig.handler->SetEnabled(false);
    rig.handler->SetEnabled(true);
    rig.player->Dead.Raise();
    EXPECT_EQ(std::vector<std::string>{"Lost"}, rig.ends);
}

TEST(GameEndScreenHandler, EntersTheLoseScreenOnceAfterDisableAndEnable) {
    EndRig rig;
    SceneObject* lose = rig.world.CreateObject("Lose");
    lose->AddComponent<RectTransform>();
    lose->AddComponent<CanvasGroup>();
    auto* loseScreen = lose->AddComponent<LooseMenuScreenState>();
    // The state machine finds a screen by its type, so the table maps the lose screen's type to
    // the one instance in the scene.
    GameUIStateMachine::StateTable table{{typeid(LooseMenuScreenState), loseScreen}};
    auto machine = std::make_shared<GameUIStateMachine>(table);
    int entered = 0;
    Subscription count = machine->StateEntered.Connect([&](UIScreenState&) { ++entered; });

    auto* screens = rig.world.CreateObject("UI")->AddComponent<GameEndScreenHandler>();
    screens->Initialize(machine, rig.handler);
    // The screen handler is switched off and on after Initialize, so its subscription has to be
    // dropped and made again, neither lost nor doubled.
    screens->SetEnabled(false);
    screens->SetEnabled(true);
    rig.player->Dead.Raise();
    EXPECT_EQ(1, entered);
    EXPECT_EQ(loseScreen, machine->ActiveState());
}

}  // namespace
}  // namespace mr
