/*
 * Checks the monster animator on the game's monster state machine, from requested action to
 * reported state to landed hit. An action sets a parameter, a world frame lets the machine change
 * state, and the state reports come back to the animator, which announces them and may request
 * idling in turn. Some tests make the reports by hand to pin down a single rule; others run frames
 * and compare the whole journal. The hit component is tested along with it, since it allows the
 * next attack only once the attack state has been left.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/World.h"
#include "platform/scene/Template.h"
#include "player/animation/AnimationHit.h"
#include "player/animation/AnimatorStateReporter.h"
#include "player/animation/MonsterAnimator.h"

namespace mr {
namespace {

// One step of a 60 Hz host, so 90 frames are 1.5 seconds and 120 frames are 2 seconds.
constexpr float Frame60 = 1.0f / 60.0f;

const char* NameOf(AnimatorState state) {
    switch (state) {
        case AnimatorState::Unknown:
            return "Unknown";
        case AnimatorState::Idle:
            return "Idle";
        case AnimatorState::Attack:
            return "Attack";
        case AnimatorState::Run:
            return "Run";
        case AnimatorState::Victory:
            return "Victory";
        case AnimatorState::PowerAttack:
            return "PowerAttack";
    }
    // Reached only by a value outside the listed states; with no default case, compilers can warn
    // when a new state is missing above.
    return "?";
}

int Id(const char* name) {
    return Animator::NameToId(name);
}

// A monster object playing the game's monster state machine, with a journal of what its
// MonsterAnimator and AnimationHit announce.
class MonsterAnimatorTest : public ::testing::Test {
protected:
    MonsterAnimatorTest() {
        object = world.CreateObject("Monster");
        animator = object->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load("Monster"));
        object->AddComponent<AnimatorStateReporter>();
        monster = object->AddComponent<MonsterAnimator>();
        hit = object->AddComponent<AnimationHit>();
        // The signals of both components go into one list, so the order between a hit and a state
        // change can be compared.
        journal += monster->StateEntered.Connect(
            [this](AnimatorState s) { entries.push_back(std::string("Entered ") + NameOf(s)); });
        journal += monster->StateExited.Connect(
            [this](AnimatorState s) { entries.push_back(std::string("Exited ") + NameOf(s)); });
        journal += hit->OnHit.Connect([this] { entries.push_back("OnHit"); });
        journal += hit->PowerHit.Connect([this] { entries.push_back("PowerHit"); });
        journal += hit->AnyHit.Connect([this] { entries.push_back("AnyHit"); });
    }

    // The action parameters that are set, in the controller's order.
    std::vector<std::string> SetParameters() const {
        // Filled in the fixed order of the names below, not in the order of the requests, so
        // expected lists have to follow it: "Run" before "Die", "Idle" before "Die".
        std::vector<std::string> set;
        for (const char* name : {"Attack", "PowerAttack", "Run", "Idle", "Victory", "Die"}) {
            if (animator->GetBool(name)) {
                set.push_back(name);
            }
        }
        return set;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Frame(Frame60);
        }
    }

    std::vector<std::string> entries;  // outlives the world, whose objects notify on destruction
    World world;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    MonsterAnimator* monster = nullptr;
    AnimationHit* hit = nullptr;
    SubscriptionSet journal;
};

using Strings = std::vector<std::string>;

TEST_F(MonsterAnimatorTest, EachActionIsTheOnlyOneRequestedAndDieIsNeverCleared) {
    struct Case {
        void (MonsterAnimator::*action)();
        Strings expected;
    };
    // The cases run in order on one monster and build on each other: once the sixth has requested
    // dying, "Die" stays set through the run and the reset that follow. Moving a case changes what
    // the later ones expect.
    const Case cases[] = {
        {&MonsterAnimator::Run, {"Run"}},
        {&MonsterAnimator::Attack, {"Attack"}},
        {&MonsterAnimator::PowerAttack, {"PowerAttack"}},
        {&MonsterAnimator::Idle, {"Idle"}},
        {&MonsterAnimator::Victory, {"Victory"}},
        {&MonsterAnimator::Die, {"Die"}},
        {&MonsterAnimator::Run, {"Run", "Die"}},
        {&MonsterAnimator::ResetStates, {"Die"}},
    };
    // Called through a local copy of the pointer: GCC 12's -fsanitize=vptr check of
    // `this->monster` in a member-pointer call is only computed on the virtual-function branch,
    // so the (non-virtual) call read an unset stack slot and crashed in the sanitized build.
    MonsterAnimator* const animated = monster;
    for (const Case& c : cases) {
        (animated->*c.action)();
        EXPECT_EQ(SetParameters(), c.expected);
    }
}

TEST_F(MonsterAnimatorTest, StateForNamesTheFiveActionStatesOnly) {
    const std::map<std::string, AnimatorState> cases = {
        {"Idle", AnimatorState::Idle},
        {"Attack", AnimatorState::Attack},
        {"PowerAttack", AnimatorState::PowerAttack},
        {"Run", AnimatorState::Run},
        {"Victory", AnimatorState::Victory},
        {"Die", AnimatorState::Unknown},
        {"Entry", AnimatorState::Unknown},
        {"", AnimatorState::Unknown},
    };
    for (const auto& [name, state] : cases) {
        // The lookup takes the id the animator makes from a name, as the state reports do, not the
        // name itself.
        EXPECT_EQ(MonsterAnimator::StateFor(Id(name.c_str())), state) << name;
    }
}

TEST_F(MonsterAnimatorTest, LeavingAStateIdlesUnlessRunningWasEnteredLast) {
    // Merely entering the run state requests running; no action was called here.
    monster->EnteredState(Id("Run"));
    EXPECT_EQ(SetParameters(), Strings{"Run"});
    // Running was entered last, so leaving another state does not replace the request with idling.
    monster->ExitedState(Id("Attack"));
    EXPECT_EQ(SetParameters(), Strings{"Run"});

    monster->EnteredState(Id("Attack"));
    EXPECT_EQ(monster->State(), AnimatorState::Attack);
    // Now the attack was entered last, so leaving the run requests idling, and that will end the
    // attack when its clip is over.
    monster->ExitedState(Id("Run"));
    EXPECT_EQ(SetParameters(), Strings{"Idle"});

    // Dying has no state value of its own: it is announced as unknown and does not count as
    // attacking.
    monster->EnteredState(Id("Die"));
    EXPECT_EQ(monster->State(), AnimatorState::Unknown);
    EXPECT_FALSE(hit->AttackingState());
    EXPECT_EQ(entries, (Strings{"Entered Run", "Exited Attack", "Entered Attack", "Exited Run",
                                "Entered Unknown"}));
}

TEST_F(MonsterAnimatorTest, AfterAJumpRunningHasNoEffect) {
    monster->Jump();
    EXPECT_EQ(SetParameters(), Strings{"Idle"});
    monster->Run();
    EXPECT_EQ(SetParameters(), Strings{"Idle"});
    monster->Attack();
    // The attack does not lift the block set by the jump: running is still ignored and the attack
    // request stays.
    monster->Run();
    EXPECT_EQ(SetParameters(), Strings{"Attack"});
}

// One way into an attack: the state it starts from, which attack it is, the journal of the frame
// that starts it, and the journal of the frames up to idling again. The cases fill the fields by
// position, so their order matters.
struct AttackCase {
    bool fromRun;
    bool power;
    Strings started;
    Strings landedAndLeft;
};

class MonsterAttack : public MonsterAnimatorTest,
                      public ::testing::WithParamInterface<AttackCase> {};

TEST_P(MonsterAttack, PlaysOnceLandsItsHitThenIdles) {
    const AttackCase& c = GetParam();
    // The first frame takes the machine out of its entry state into idle; running then needs a
    // request and a frame of its own.
    Frames(1);
    if (c.fromRun) {
        monster->Run();
        Frames(1);
    }
    // Drops what reaching the starting state has recorded, so the next list holds the start of the
    // attack alone.
    entries.clear();

    if (c.power) {
        // Calls the power attack directly instead of the random choice, so the case does not
        // depend on a draw.
        hit->PowerAttack();
    } else {
        EXPECT_FALSE(hit->TryStartAttack()) << "an attack was just started";
    }
    Frames(1);
    EXPECT_EQ(entries, c.started);
    // This request is already waiting while the attack plays, and it has replaced the attack
    // request, so the clip plays once and then passes to idle.
    EXPECT_EQ(SetParameters(), Strings{"Idle"}) << "leaving the previous state requests idling";
    EXPECT_FALSE(hit->CanAttack());
    entries.clear();

    Frames(90);  // the whole clip, its hit on the way, then idle
    // The hit lands while the attack is still the current state, so it is reported as that attack;
    // idle is entered before the attack is left.
    EXPECT_EQ(entries, c.landedAndLeft);
    EXPECT_TRUE(hit->CanAttack());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterAttack,
    ::testing::Values(AttackCase{true,
                                 false,
                                 {"Entered Attack", "Exited Run"},
                                 {"OnHit", "AnyHit", "Entered Idle", "Exited Attack"}},
                      AttackCase{false,
                                 false,
                                 {"Entered Attack", "Exited Idle"},
                                 {"OnHit", "AnyHit", "Entered Idle", "Exited Attack"}},
                      AttackCase{true,
                                 true,
                                 {"Entered PowerAttack", "Exited Run"},
                                 {"PowerHit", "AnyHit", "Entered Idle", "Exited PowerAttack"}}));

TEST_F(MonsterAnimatorTest, ReportsOnlyTheTaggedStatesAsTheyAreEnteredAndLeft) {
    Frames(1);  // the untagged entry state passes on to idle
    monster->Run();
    Frames(1);
    // The entry state appears nowhere in the journal, not even as left, because it carries no tag.
    EXPECT_EQ(entries, (Strings{"Entered Idle", "Entered Run", "Exited Idle"}));
    EXPECT_EQ(monster->State(), AnimatorState::Run);
}

TEST_F(MonsterAnimatorTest, RunRequestedBeforeTheFirstStepIsKept) {
    // A monster body is told to run as it is activated, before its machine first steps.
    monster->Run();
    Frames(1);
    // The machine goes from its entry state straight to running; idle is neither entered nor left
    // on the way.
    EXPECT_EQ(entries, Strings{"Entered Run"});
    EXPECT_EQ(animator->CurrentStateInfo().Name, "Run");
}

TEST_F(MonsterAnimatorTest, DyingFromAnyStateStaysDead) {
    Frames(1);
    monster->Run();
    Frames(1);
    monster->Die();
    Frames(120);
    EXPECT_EQ(animator->CurrentStateInfo().Name, "Die");
    EXPECT_EQ(monster->State(), AnimatorState::Unknown);
    // Leaving the run still requests idling, because dying, reported as unknown, was entered last.
    // Both parameters stay set, and the machine remains in its dying state all the same.
    EXPECT_EQ(SetParameters(), (Strings{"Idle", "Die"}));
}

TEST(MonsterAnimatorSetUp, BuiltFromItsSceneFormItAttacksAndLands) {
    Json root = Json::parse(R"({"name": "Ogre", "components": [
        {"type": "Animator", "_controller": "Monster"},
        {"type": "AnimatorStateReporter"},
        {"type": "MonsterAnimator"},
        {"type": "AnimationHit"}]})");
    // Declared before the world, so the counter is still there for as long as the world's objects
    // can raise the signal.
    int landed = 0;
    World world;
    SceneObject* ogre = world.Instantiate(Template("Ogre", "Ogre.json", root));
    auto* hit = ogre->GetComponent<AnimationHit>();
    ASSERT_NE(hit, nullptr);
    // Counts the signal shared by both attacks, because the random choice below may start either
    // one.
    Subscription heard = hit->AnyHit.Connect([&landed] { ++landed; });
    world.Frame(Frame60);
    hit->TryStartRandomAttack();
    for (int i = 0; i < 90; ++i) {
        world.Frame(Frame60);
    }
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(hit->CanAttack());
}

TEST(MonsterAnimatorSetUp, WithoutAnAnimatorActionsFailNamingTheObject) {
    World world;
    // Adding the component without an animator is accepted; the failure comes only when an action
    // needs it, and the message has to name the object so that the faulty one can be found.
    auto* monster = world.CreateObject("Boss")->AddComponent<MonsterAnimator>();
    try {
        monster->Attack();
        FAIL() << "attacked without a state machine";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Boss"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mr
