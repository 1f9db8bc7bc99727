/*
 * Drives GameUIStateMachine with screens that journal their Enter and Exit, so the tests can
 * compare the exact order of calls. Each test builds screens in a StateScreensRig, puts them into
 * a table keyed by type and enters them by type, by reference or with a value. Together they fix
 * the order of an entry: the active screen exits, the next one becomes active and is announced,
 * and then it is entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "ui/screens/BossFightScreenState.h"
#include "ui/screens/MainMenuScreenState.h"
#include "ui/statemachine/StateScreensRig.h"

namespace mr {
namespace {

using test::JournalScreen;
using test::OtherJournalScreen;
using test::ScoreScreen;
using test::StateScreensRig;

// typeid on the dereferenced pointer yields the screen's own class, not UIScreenState, and that is
// the key EnterState<T> needs. Two screens of one class would share a key, and emplace would keep
// just the first.
GameUIStateMachine::StateTable Table(std::initializer_list<UIScreenState*> screens) {
    GameUIStateMachine::StateTable table;
    for (UIScreenState* screen : screens) {
        table.emplace(std::type_index(typeid(*screen)), screen);
    }
    return table;
}

TEST(GameUIStateMachine, FirstEntryExitsNothingAndReEntryHidesAndShowsAgain) {
    StateScreensRig rig;
    std::vector<std::string> journal;
    auto* menu = rig.Screen<JournalScreen>("Menu", &journal);
    auto* other = rig.Screen<OtherJournalScreen>("Other", &journal);
    GameUIStateMachine machine(Table({menu, other}));
    int shows = 0, hides = 0;
    Subscription onShow = menu->OnShow.Connect([&] { ++shows; });
    Subscription onHide = menu->OnHide.Connect([&] { ++hides; });

    EXPECT_EQ(nullptr, machine.ActiveState());
    machine.EnterState<JournalScreen>();
    EXPECT_EQ(journal, std::vector<std::string>{"Menu.Enter"});
    // Entering the active screen again is not skipped: it exits and enters once more, hence 2
    // shows but 1 hide.
    machine.EnterState<JournalScreen>();
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu.Enter", "Menu.Exit", "Menu.Enter"}));
    EXPECT_EQ(2, shows);
    EXPECT_EQ(1, hides);

    machine.EnterState(*other);
    EXPECT_EQ(other, machine.ActiveState());
    // Hidden: invisible, locked, lets the pointer through, and still active.
    const CanvasGroup& group = StateScreensRig::Group(*menu);
    EXPECT_EQ(0.0f, group.Alpha());
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_TRUE(menu->GetObject().ActiveSelf());
    // `group` is a reference to the menu's own canvas group, so the checks below read its state
    // after the return.
    machine.EnterState<JournalScreen>();
    EXPECT_EQ(1.0f, group.Alpha());
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_EQ(3, shows);
}

TEST(GameUIStateMachine, ParameterEntryCallsOnlyTheEnterWithTheValue) {
    StateScreensRig rig;
    std::vector<std::string> journal;
    auto* menu = rig.Screen<JournalScreen>("Menu", &journal);
    auto* score = rig.Screen<ScoreScreen>("Score", &journal);
    GameUIStateMachine machine(Table({menu, score}));
    machine.EnterState<JournalScreen>();
    machine.EnterState<ScoreScreen, int>(250);
    // A plain "Score.Enter" would stand in the journal as well if the machine also called the
    // Enter without a value.
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu.Enter", "Menu.Exit", "Score.Enter(250)"}));
    EXPECT_EQ(score, machine.ActiveState());
    // A screen without a parameter entered with one is made active, but not entered.
    machine.EnterState<JournalScreen, int>(7);
    EXPECT_EQ(menu, machine.ActiveState());
    // The last note is still the score's exit: the former screen was left, and the menu wrote no
    // Enter of its own.
    EXPECT_EQ(journal.back(), "Score.Exit");
}

TEST(GameUIStateMachine, EntryFromInsideAnEnterNestsAndExitsTheRelayingScreen) {
    StateScreensRig rig;
    std::vector<std::string> journal;
    auto* relay = rig.Screen<JournalScreen>("Relay", &journal);
    auto* next = rig.Screen<OtherJournalScreen>("Next", &journal);
    GameUIStateMachine machine(Table({relay, next}));
    std::vector<std::string> entered;
    Subscription trace = machine.StateEntered.Connect(
        [&](UIScreenState& state) { entered.push_back(state.Name()); });
    // Runs inside the relay's Enter, so the second entry begins before the first has returned. The
    // relay has to be the active screen by then, or it would not be exited.
    relay->OnEnter = [&] { machine.EnterState<OtherJournalScreen>(); };

    machine.EnterState<JournalScreen>();
    EXPECT_EQ(journal, (std::vector<std::string>{"Relay.Enter", "Relay.Exit", "Next.Enter"}));
    EXPECT_EQ(next, machine.ActiveState());
    // Relay comes first because StateEntered is raised before the screen's Enter runs; raised
    // afterwards, the nested entry would be announced ahead of it.
    EXPECT_EQ(entered, (std::vector<std::string>{"Relay", "Next"}));
}

TEST(GameUIStateMachine, UnknownScreenIsAnErrorAfterTheActiveOneExitedAndTheFrameGoesOn) {
    // Outlives the world, whose recorder notes its last notices into it.
    std::vector<std::string> notices;
    StateScreensRig rig;
    std::vector<std::string> journal;
    auto* menu = rig.Screen<JournalScreen>("Menu", &journal);
    auto machine = std::make_shared<GameUIStateMachine>(Table({menu}));
    machine->EnterState<JournalScreen>();
    // Catching by hand lets the message be checked along with the type, and ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        machine->EnterState<BossFightScreenState>();
        ADD_FAILURE() << "entered a screen the UI lacks";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("GameUIStateMachine: the level's UI has no screen BossFightScreenState",
                     e.what());
    }
    // The exit precedes the failing lookup, so after this error the menu is already hidden.
    EXPECT_EQ(journal.back(), "Menu.Exit");

    // From a component's frame notice it is logged, and the frames go on.
    LogCapture log;
    test::Recorder* caller = test::AddRecorder(rig.world.CreateObject("Caller"), notices);
    caller->OnUpdate = [&](test::Recorder&) { machine->EnterState<MainMenuScreenState>(); };
    rig.world.Frame(1.0f / 60.0f);
    rig.world.Frame(1.0f / 60.0f);
    // The callback throws in both frames; two notices show that the first exception neither ended
    // the frames nor stopped this component's updates.
    EXPECT_EQ(2u, test::Only(notices, "Update").size());
    EXPECT_TRUE(log.Contains("has no screen MainMenuScreenState"));
}

}  // namespace
}  // namespace mr
