/*
 * Checks the Animator state machine from JSON controller to running component: transitions,
 * triggers, exit times, clip events, speed and error reports. The main fixture steps a World at 60
 * frames a second, so a frame count stands for a clip time, and it keeps a journal of states
 * entered and left. Events reach test components through their operation tables. One plain test
 * feeds broken JSON to the controller parser, and a second fixture uses a temporary data folder to
 * check how scene files name, share and fail to find controllers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneBuilder.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Answers the animation events "Hit" and "Step"; can act inside "Hit".
class EventReceiver : public Component {
    MR_COMPONENT(EventReceiver)

public:
    int Hits = 0;
    int Steps = 0;
    std::function<void()> OnHit;

    // The names added here are what an event's "operation" member has to match. The hit is counted
    // before OnHit runs, so the hook may even destroy this component's object without the count
    // touching it afterwards.
    void Operations(OperationTable& table) override {
        table.Add("Hit", [this] {
            ++Hits;
            if (OnHit) {
                OnHit();
            }
        });
        table.Add("Step", [this] { ++Steps; });
    }
};

// Has no operations: events pass it by.
class Bystander : public Component {
    MR_COMPONENT(Bystander)
};

// Idle <-> Run on a bool, Run -> Sprint on a float, Sprint -> Idle on an int, Idle -> Attack
// on a trigger, Attack -> Idle at its end; any state -> Die on a bool.
constexpr const char* Locomotion = R"({
  "parameters": [
    {"name": "Run", "type": "bool"}, {"name": "Attack", "type": "trigger"},
    {"name": "Die", "type": "bool"}, {"name": "Speed", "type": "float"},
    {"name": "Combo", "type": "int"}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "transitions": [
      {"to": "Run", "conditions": [{"parameter": "Run"}]},
      {"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
    {"name": "Run", "length": 0.5, "loop": true, "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Run", "mode": "ifNot"}]},
      {"to": "Sprint", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 2}]}]},
    {"name": "Sprint", "length": 0.5, "loop": true, "transitions": [
      {"to": "Idle", "conditions": [{"parameter": "Combo", "mode": "equals", "threshold": 2}]}]},
    {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "operation": "Hit"}],
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Die", "length": 1}
  ],
  "anyState": [{"to": "Die", "conditions": [{"parameter": "Die"}]}]
})";

std::shared_ptr<const AnimatorController> Controller(const char* json) {
    return AnimatorController::FromJson(Json::parse(json), "test");
}

class AnimatorTest : public ::testing::Test {
protected:
    // Without an object this makes a "Monster" with an EventReceiver. With one, it adds just the
    // Animator and leaves `receiver` pointing where it was, so such a test keeps its own receiver
    // pointers.
    Animator& Make(const char* json, SceneObject* object = nullptr) {
        if (object == nullptr) {
            object = world.CreateObject("Monster");
            receiver = object->AddComponent<EventReceiver>();
        }
        animator = object->AddComponent<Animator>();
        animator->SetController(Controller(json));
        // Connecting after SetController still catches the first "enter", because the default
        // state is announced at the first step and not when the controller is set.
        hooks += animator->StateEntered.Connect(
            [this](int id) { journal.push_back("enter " + Name(id)); });
        hooks += animator->StateExited.Connect(
            [this](int id) { journal.push_back("exit " + Name(id)); });
        return *animator;
    }
    // Looks the id up in the newest animator's controller, since `animator` moves with each Make.
    // An id that controller does not have gives "?".
    std::string Name(int id) const {
        for (const auto& s : animator->Controller()->States()) {
            if (s.Id == id) {
                return s.Name;
            }
        }
        return "?";
    }
    std::string Current() const { return animator->CurrentStateInfo().Name; }
    float Normalized() const { return animator->CurrentStateInfo().NormalizedTime; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Frame60);
        }
    }

    // Members are destroyed in reverse order, so the world and its animators go before the hooks
    // and the journal that their callbacks write to.
    Journal journal;
    SubscriptionSet hooks;
    World world;
    Animator* animator = nullptr;
    EventReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersAndReportTheNewStateBeforeTheOldOne) {
    Animator& a = Make(Locomotion);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(journal.empty()) << "the default state is entered at the first step";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"enter Idle"}));
    EXPECT_EQ(a.CurrentStateInfo().NameId, Animator::NameToId("Idle"));

    a.SetBool("Run", true);
    Frames(1);
    // Parameters can be set by id as well as by name. Run stays in its state until Speed is above
    // 2, and 3 meets that on the next frame.
    a.SetFloat(Animator::NameToId("Speed"), 3.0f);
    Frames(1);
    a.SetInteger("Combo", 2);
    // Run has to be false before the next frames. Sprint returns to Idle because Combo equals 2,
    // and if Run were still true, Idle would leave for Run again.
    a.SetBool("Run", false);
    Frames(2);
    // Each change reports "enter" for the new state ahead of "exit" for the old one, so a listener
    // sees the two overlap and never a gap between them.
    EXPECT_EQ(journal, (Journal{"enter Idle", "enter Run", "exit Idle", "enter Sprint", "exit Run",
                                "enter Idle", "exit Sprint"}));
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionThatNamesItIsTaken) {
    Animator& a = Make(Locomotion);
    a.SetBool("Run", true);
    Frames(2);
    a.SetTrigger("Attack");
    Frames(3);
    EXPECT_EQ(Current(), "Run") << "Run has no transition on the trigger";
    EXPECT_TRUE(a.GetBool("Attack"));

    a.SetBool("Run", false);
    Frames(2);  // Run -> Idle, then Idle -> Attack
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(a.GetBool("Attack")) << "consumed by the transition";
    // One second is twice the length of Attack. A trigger that was still set would start a second
    // attack from Idle and make a second hit.
    Frames(60);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(receiver->Hits, 1) << "one attack only";

    a.SetTrigger("Attack");
    // Reset before any frame runs, the trigger is never seen by Idle's transition.
    a.ResetTrigger("Attack");
    Frames(2);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheClip) {
    Animator& a = Make(Locomotion);
    Frames(1);
    a.SetTrigger("Attack");
    // The transition to Attack is taken in this frame and its clip starts at 0, so the frames
    // after it measure the time in Attack exactly.
    Frames(1);
    ASSERT_EQ(Current(), "Attack");
    Frames(29);  // 0.483 s of a 0.5 s clip
    EXPECT_EQ(Current(), "Attack");
    // 29 frames are 29/60 s; divided by the clip length of 0.5 s that is 29/30. One more frame
    // brings it to 1, the exit time.
    EXPECT_NEAR(Normalized(), 29.0f / 30.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeOfALoopComesBackEveryPass) {
    Animator& a = Make(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "states": [
        {"name": "Spin", "length": 1, "loop": true, "transitions": [
          {"to": "Stop", "exitTime": 0.5, "conditions": [{"parameter": "Go"}]}]},
        {"name": "Stop", "length": 1, "transitions": [
          {"to": "Spin", "conditions": [{"parameter": "Go", "mode": "ifNot"}]}]}
      ]})");
    Frames(6);
    a.SetBool("Go", true);
    // The frame that enters the default state also advances it, so 6 + 23 = 29 frames give 0.483.
    // The 30th reaches the exit time of 0.5.
    Frames(23);  // 0.483 of the pass
    EXPECT_EQ(Current(), "Spin");
    Frames(1);
    EXPECT_EQ(Current(), "Stop");

    // Back in the loop, the condition turns true early in its second pass.
    a.SetBool("Go", false);
    // This frame only takes the transition back, so Spin starts again from 0 and the counts below
    // are measured from here.
    Frames(1);
    ASSERT_EQ(Current(), "Spin");
    Frames(80);  // 1.33 passes: past this pass's 0.5, Go still false
    a.SetBool("Go", true);
    // 80 + 9 = 89 frames make 1.483 passes. The condition holds, but the 0.5 of this pass is not
    // reached yet, and having passed 0.5 in the first pass does not count.
    Frames(9);  // 1.48 passes
    EXPECT_EQ(Current(), "Spin");
    // Frame 90 reaches 1.5 passes, where the exit time comes round again with Go true.
    Frames(2);
    EXPECT_EQ(Current(), "Stop");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    Animator& a = Make(Locomotion);
    a.SetBool("Run", true);
    Frames(2);
    a.SetBool("Die", true);
    // Die stays true for all ten frames, so its transition matches again and again. Without
    // "canTransitionToSelf" the state is still entered just once.
    Frames(10);
    EXPECT_EQ(Current(), "Die");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Die"), 1);

    // The first animator remains in the world and shares this journal. It adds nothing more,
    // because Die has no way out and does not re-enter itself.
    journal.clear();
    Make(R"({
      "parameters": [{"name": "Hurt", "type": "trigger"}],
      "states": [{"name": "Idle", "loop": true}, {"name": "Hurt", "length": 1}],
      "anyState": [{"to": "Hurt", "conditions": [{"parameter": "Hurt"}],
                    "canTransitionToSelf": true}]})",
         world.CreateObject("Other"));
    Frames(1);
    animator->SetTrigger("Hurt");
    Frames(5);
    animator->SetTrigger("Hurt");
    Frames(5);
    EXPECT_EQ(journal,
              (Journal{"enter Idle", "enter Hurt", "exit Idle", "enter Hurt", "exit Hurt"}));
    // At most five frames have passed since the second trigger, which is 5/60 = 0.083 of the 1 s
    // clip. Without a restart the time would be at least 9/60 = 0.15.
    EXPECT_LT(Normalized(), 0.1f) << "restarted";
}

constexpr const char* Looping = R"({
  "states": [{"name": "Loop", "length": 1, "loop": true,
              "events": [{"time": 0.5, "operation": "Hit"}]}]})";

TEST_F(AnimatorTest, SpeedZeroHoldsAndSpeedNinetyFiresEverySkippedEventOnce) {
    Animator& a = Make(Looping);
    Frames(15);
    // 15 frames have brought the clip to 0.25. At normal speed the next 120 would run two more
    // passes and hit twice; at speed 0 neither time nor events move.
    a.SetSpeed(0.0f);
    Frames(120);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4f);
    EXPECT_EQ(receiver->Hits, 0);

    a.SetSpeed(90.0f);
    Frames(4);  // 6 s of clip: passes at 0.5, 1.5, ... 5.5
    EXPECT_EQ(receiver->Hits, 6);
    // Each frame covers 90/60 = 1.5 s, so a single step can cross two events: 0.25 to 1.75 passes
    // both 0.5 and 1.5. The four steps fire 2 + 1 + 2 + 1 = 6. Normalized time of a loop keeps
    // counting whole passes, hence 6.25 and not 0.25.
    EXPECT_NEAR(Normalized(), 6.25f, 1e-3f);
    EXPECT_THROW(a.SetSpeed(-1.0f), std::invalid_argument);
}

TEST_F(AnimatorTest, SpeedChangedByAnEventAppliesToTheRestOfTheStep) {
    Animator& a = Make(Looping);
    a.SetSpeed(90.0f);
    // The first step would run to 1.5 s, but the event at 0.5 sets the speed to 0. The rest of
    // that step must then be dropped, leaving the clip exactly at the event with one hit, even
    // after two further frames.
    receiver->OnHit = [&] { a.SetSpeed(0.0f); };
    Frames(3);
    EXPECT_EQ(receiver->Hits, 1);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfALoopAndOnceInAClip) {
    Make(R"({"states": [{"name": "Walk", "length": 0.5, "loop": true, "events": [
               {"time": 0, "operation": "Step"}, {"time": 0.25, "operation": "Hit"}]}]})");
    // An event at time 0 fires on entry and again at each wrap. 59 frames stop just short of 1.0,
    // where the third pass would add another Step; the hits came at 0.25 and 0.75.
    Frames(59);  // 0.98 s: passes start at 0 and 0.5
    EXPECT_EQ(receiver->Steps, 2);
    EXPECT_EQ(receiver->Hits, 2);
    // 70 frames are 1.167 s: the pass that began at 1.0 has fired its Step, while its Hit at 1.25
    // is still ahead.
    Frames(11);  // 1.17 s
    EXPECT_EQ(receiver->Steps, 3);
    EXPECT_EQ(receiver->Hits, 2);

    SceneObject* other = world.CreateObject("Once");
    auto* once = other->AddComponent<EventReceiver>();
    Make(R"({"states": [{"name": "Swing", "length": 0.5,
                         "events": [{"time": 0.25, "operation": "Hit"}]}]})",
         other);
    // Two seconds are four lengths of the clip. Its time keeps growing past the end, yet the event
    // at 0.25 is not crossed a second time.
    Frames(120);
    EXPECT_EQ(once->Hits, 1);
    EXPECT_GT(Normalized(), 1.0f) << "a finished clip holds, its time goes on";
}

TEST_F(AnimatorTest, EventCallsTheOperationOfEveryEnabledComponentOnTheObjectOnly) {
    SceneObject* object = world.CreateObject("Boss");
    auto* first = object->AddComponent<EventReceiver>();
    object->AddComponent<Bystander>();
    auto* second = object->AddComponent<EventReceiver>();
    auto* off = object->AddComponent<EventReceiver>();
    off->SetEnabled(false);
    // The child has a matching operation too, which shows that an event stays on the animator's
    // own object and does not go down the tree.
    auto* child = world.CreateObject("Hand", object)->AddComponent<EventReceiver>();
    Make(R"({"states": [{"name": "Punch", "length": 0.2,
                         "events": [{"time": 0.1, "operation": "Hit"}]}]})",
         object);
    Frames(12);
    EXPECT_EQ(first->Hits, 1);
    EXPECT_EQ(second->Hits, 1);
    EXPECT_EQ(off->Hits, 0);
    EXPECT_EQ(child->Hits, 0);

    // The capture has to exist before the frames run, because the missing receiver is logged when
    // the event fires, at 0.1 s or 6 frames.
    LogCapture log;
    Make(R"({"states": [{"name": "Punch", "length": 0.2,
                         "events": [{"time": 0.1, "operation": "Nobody"}]}]})",
         world.CreateObject("Empty"));
    Frames(12);
    EXPECT_TRUE(log.Contains("animation event \"Nobody\" of state \"Punch\" has no receiver"));
}

TEST_F(AnimatorTest, EventMayDestroyItsOwnObject) {
    Make(Looping);
    // The object is destroyed from inside its own animator's step, so the step must cope with its
    // component going away during the callback.
    receiver->OnHit = [&] { world.Destroy(&receiver->GetObject()); };
    Frames(40);
    EXPECT_EQ(world.FindObject("Monster"), nullptr);
    // This makes a new "Monster" and moves `receiver` to its component, which has no OnHit. The 40
    // frames pass the event at 0.5 once.
    Make(Looping);  // the system goes on with the next one
    Frames(40);
    EXPECT_EQ(receiver->Hits, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorPausesAndResumesWithoutReenteringItsState) {
    Animator& a = Make(Locomotion);
    a.SetBool("Run", true);
    Frames(3);
    a.SetEnabled(false);
    float held = Normalized();
    // Parameters can be changed while the animator is disabled. The value is kept, and the
    // transition it allows is taken on the first frame after enabling.
    a.SetBool("Run", false);
    Frames(10);
    EXPECT_EQ(Current(), "Run");
    EXPECT_EQ(Normalized(), held);
    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Current(), "Idle");
    // No second "enter Run" appears: enabling carries on in the held state instead of starting it
    // over.
    EXPECT_EQ(journal, (Journal{"enter Idle", "enter Run", "exit Idle", "enter Idle", "exit Run"}));
}

TEST_F(AnimatorTest, ParameterMisuseIsLoggedAndIgnored) {
    Animator& a = Make(Locomotion);
    // No frame runs in this test, so no transition can consume the trigger and the checks at the
    // end see just what the misuse did.
    a.SetTrigger("Attack");
    EXPECT_TRUE(a.GetBool("Attack")) << "a trigger reads as a bool";
    struct Case {
        const char* Name;
        std::function<void()> Misuse;
        const char* Logged;
    };
    const Case cases[] = {
        {"unknown", [&] { a.SetBool("Jump", true); }, "has no parameter with id"},
        {"bool as float", [&] { a.SetFloat("Run", 1.0f); },
         "parameter \"Run\" of \"test\" is a bool"},
        {"bool as trigger", [&] { a.SetTrigger("Run"); },
         "parameter \"Run\" of \"test\" is a bool"},
        {"trigger as bool", [&] { a.SetBool("Attack", false); }, "is a trigger"},
        {"float as int", [&] { a.GetInteger("Speed"); }, "is a float"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message logged by an earlier one from satisfying a
        // later check.
        LogCapture log;
        c.Misuse();
        EXPECT_TRUE(log.Contains(c.Logged)) << c.Name;
    }
    // Had a refused call worked after all, SetTrigger on Run would have left it true and SetBool
    // on Attack would have cleared it.
    EXPECT_FALSE(a.GetBool("Run"));
    EXPECT_TRUE(a.GetBool("Attack"));
}

TEST(AnimatorController, RefusesBadFilesNamingTheMember) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Each input breaks one rule, and the message gives the path to the member at fault, such as
    // states[0].transitions[0].to. A condition without a "mode" counts as "if", which a float
    // parameter refuses.
    const Case cases[] = {
        {R"({"states": []})", "states: needs at least one state"},
        {R"({"states": [{"name": "A", "lenght": 1}]})", "states[0]: unknown member \"lenght\""},
        {R"({"states": [{"name": "A", "length": 0}]})", "states[0].length: must be positive"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" is declared twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "states[0].transitions[0].to: unknown state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "states[0].transitions[0]: needs conditions or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [
             {"to": "A", "conditions": [{"parameter": "X"}]}]}]})",
         "conditions[0].parameter: unknown parameter \"X\""},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F"}]}]}]})",
         "mode \"if\" does not fit parameter \"F\""},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "states": [{"name": "A", "transitions": [
               {"to": "A", "conditions": [{"parameter": "F", "mode": "greater"}]}]}]})",
         "conditions[0]: needs \"threshold\""},
        {R"({"parameters": [{"name": "F", "type": "double"}], "states": [{"name": "A"}]})",
         "parameters[0].type: unknown type \"double\""},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "operation": "Hit"}]}]})",
         "states[0].events[0].time: must lie within the clip"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})",
         "defaultState: unknown state \"B\""},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::FromJson(Json::parse(c.Json), "broken.json");
            ADD_FAILURE() << "accepted: " << c.Json;
        } catch (const ResourceError& e) {
            std::string what = e.what();
            // The message must start with the name handed to FromJson. The rest is searched for
            // anywhere, since some cases list just the tail of a longer member path.
            EXPECT_EQ(what.rfind("broken.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.Message), std::string::npos) << what;
        }
    }
}

// Animators in scene files name their controller by file; a missing one is a scene error.
class AnimatorFileTest : public ::testing::Test {
protected:
    // The data folder is global state, so the old value is saved first and put back in TearDown.
    // The "animators" sub-folder is made here because Write does not create folders.
    void SetUp() override {
        _saved = DataFolder::Get();
        _root =
            std::filesystem::temp_directory_path() /
            ("mr-animator-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(_root / "animators");
        DataFolder::Set(_root);
    }
    void TearDown() override {
        DataFolder::Set(_saved);
        std::filesystem::remove_all(_root);
    }
    std::filesystem::path Write(const std::string& relative, const std::string& text) {
        std::filesystem::path file = _root / relative;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path _saved;
    std::filesystem::path _root;
};

TEST_F(AnimatorFileTest, SceneFieldLoadsTheControllerOnceAndRefusesAMissingOne) {
    Write(
        "animators/Walker.json",
        R"({"defaultState": "Walk", "states": [{"name": "Stand"}, {"name": "Walk", "loop": true}]})");
    std::filesystem::path scene = Write("scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Animator", "_controller": "Walker", "_speed": 2}]},
        {"name": "B", "components": [{"type": "Animator", "_controller": "Walker"}]}]})");
    World world;
    // "Walker" is resolved to animators/Walker.json in the data folder; the scene gives neither
    // folder nor extension.
    world.LoadSceneFileNow(scene.string());
    Animator* a = world.FindObject("A")->GetComponent<Animator>();
    Animator* b = world.FindObject("B")->GetComponent<Animator>();
    ASSERT_NE(a->Controller(), nullptr);
    // The pointers are compared, not the contents: both components must hold the one controller
    // object that was loaded.
    EXPECT_EQ(a->Controller(), b->Controller()) << "shared";
    EXPECT_EQ(a->Speed(), 2.0f);
    EXPECT_EQ(a->CurrentStateInfo().Name, "Walk");
    Animator* copy = world.Instantiate(*world.FindObject("A"))->GetComponent<Animator>();
    EXPECT_EQ(copy->Controller(), a->Controller()) << "copies name the same file";
    EXPECT_EQ(copy->Speed(), 2.0f);

    // One built in code has no file to name, and a copy shares it all the same.
    SceneObject* coded = world.CreateObject("Coded");
    Animator* codedAnimator = coded->AddComponent<Animator>();
    // "inline" is just the label used in messages; no such file exists. The copy can therefore not
    // reload the controller by name and has to take over the pointer.
    codedAnimator->SetController(
        AnimatorController::FromJson(Json::parse(R"({"states": [{"name": "S"}]})"), "inline"));
    Animator* codedCopy = world.Instantiate(*coded)->GetComponent<Animator>();
    EXPECT_EQ(codedCopy->Controller(), codedAnimator->Controller());
    EXPECT_EQ(codedCopy->CurrentStateInfo().Name, "S");

    std::filesystem::path bad = Write("bad.json", R"({"objects": [
        {"name": "C", "components": [{"type": "Animator", "_controller": "Runner"}]}]})");
    try {
        world.LoadSceneFileNow(bad.string());
        FAIL() << "a missing controller was accepted";
    } catch (const SceneFileError& e) {
        // The error must name both the field and the controller that was not found, so that the
        // faulty entry can be located in the scene file.
        std::string what = e.what();
        EXPECT_NE(what.find("_controller"), std::string::npos) << what;
        EXPECT_NE(what.find("no such animator \"Runner\""), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace mr
