#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"

namespace mr {
namespace {

using test::AddRecorder;
using test::Only;
using test::Recorder;
using Journal = std::vector<std::string>;

constexpr float Frame60 = 1.0f / 60.0f;

// Overrides only Update; its subclass overrides nothing itself and still takes part.
class Ticker : public Component {
    MR_COMPONENT(Ticker)

public:
    int Ticks = 0;

protected:
    void Update() override { ++Ticks; }
};

class TickerKind : public Ticker {
    MR_COMPONENT(TickerKind)
};

class Quiet : public Component {
    MR_COMPONENT(Quiet)
};

TEST(FramePhases, ATypeTakesPartInThePhasesItOrABaseOverrides) {
    World world;
    SceneObject* o = world.CreateObject("O");
    auto* ticker = o->AddComponent<TickerKind>();
    struct Case {
        const Component* Of;
        uint8_t Phases;
    };
    for (const Case& c :
         {Case{o->AddComponent<Quiet>(), 0}, Case{ticker, UpdatePhase},
          Case{o->AddComponent<Recorder>(), FixedUpdatePhase | UpdatePhase | LateUpdatePhase}}) {
        EXPECT_EQ(c.Of->FramePhases(), c.Phases) << c.Of->TypeName();
    }
    world.Frame(Frame60);
    world.Frame(Frame60);
    EXPECT_EQ(ticker->Ticks, 2);
}

// Three started recorders A, B, C (C with an earlier execution order, created last); during
// one of their updates a handler changes the others. Who is updated in that frame and in the
// next one follows the frame's order at the moment each one's turn comes.
TEST(FramePhases, MembersJoiningAndLeavingDuringAPhaseFollowTheFrameOrder) {
    struct Case {
        const char* Name;
        const char* Acting;  // whose update acts (once)
        std::function<void(Recorder& a, Recorder& b, Recorder& c)> Act;
        Journal ThisFrame;
        Journal NextFrame;
    };
    const std::vector<Case> cases = {
        {"nothing happens",
         "C",
         [](Recorder&, Recorder&, Recorder&) {},
         {"C.Update", "A.Update", "B.Update"},
         {"C.Update", "A.Update", "B.Update"}},
        {"a later one disabled before its turn",
         "A",
         [](Recorder&, Recorder& b, Recorder&) { b.SetEnabled(false); },
         {"C.Update", "A.Update"},
         {"C.Update", "A.Update"}},
        {"a later one deactivated before its turn",
         "A",
         [](Recorder&, Recorder& b, Recorder&) { b.GetObject().SetActive(false); },
         {"C.Update", "A.Update"},
         {"C.Update", "A.Update"}},
        {"an earlier one disabled and enabled again runs once",
         "A",
         [](Recorder&, Recorder&, Recorder& c) {
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         {"C.Update", "A.Update", "B.Update"},
         {"C.Update", "A.Update", "B.Update"}},
        {"a later one disabled and enabled again keeps its turn",
         "C",
         [](Recorder& a, Recorder&, Recorder&) {
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         {"C.Update", "A.Update", "B.Update"},
         {"C.Update", "A.Update", "B.Update"}},
        {"the acting one disables itself",
         "A",
         [](Recorder& a, Recorder&, Recorder&) { a.SetEnabled(false); },
         {"C.Update", "A.Update", "B.Update"},
         {"C.Update", "B.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Journal j;  // outlives the world, which notifies on destruction
        World world;
        Recorder* a = AddRecorder(world.CreateObject("A"), j);
        Recorder* b = AddRecorder(world.CreateObject("B"), j);
        // The execution order is read at creation, which waits for the object's activation.
        SceneObject* co = world.CreateObject("C");
        co->SetActive(false);
        Recorder* early = AddRecorder(co, j);
        early->Order = -1;
        co->SetActive(true);
        world.Frame(Frame60);
        j.clear();
        Recorder* acting = std::string(c.Acting) == "A" ? a : early;
        acting->OnUpdate = [&c, a, b, early](Recorder& self) {
            auto act = c.Act;
            Recorder *ra = a, *rb = b, *rc = early;
            self.OnUpdate = nullptr;  // frees this handler: nothing of it is used below
            act(*ra, *rb, *rc);
        };
        world.Frame(Frame60);
        EXPECT_EQ(Only(j, "Update"), c.ThisFrame);
        j.clear();
        world.Frame(Frame60);
        EXPECT_EQ(Only(j, "Update"), c.NextFrame);
    }
}

// Many members leave in one walk and some come back: the holes they leave are closed after the
// walk, and everybody keeps the place of its creation.
TEST(FramePhases, ManyLeavingAndReturningMembersKeepTheirOrder) {
    Journal j;
    World world;
    std::vector<Recorder*> all;
    for (int i = 0; i < 40; ++i) {
        all.push_back(AddRecorder(world.CreateObject("R" + std::to_string(i)), j));
    }
    world.Frame(Frame60);
    all[0]->OnUpdate = [&all](Recorder& self) {
        std::vector<Recorder*>& members = all;
        self.OnUpdate = nullptr;
        for (int i = 1; i < 40; ++i) {
            members[i]->SetEnabled(false);
        }
        for (int i = 30; i > 0; i -= 10) {
            members[i]->SetEnabled(true);
        }
    };
    j.clear();
    world.Frame(Frame60);
    world.Frame(Frame60);
    Journal expected = {"R0.Update", "R10.Update", "R20.Update", "R30.Update"};
    Journal twice = expected;
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(Only(j, "Update"), twice);
    j.clear();
    all[5]->SetEnabled(true);
    all[35]->SetEnabled(true);
    world.Frame(Frame60);
    EXPECT_EQ(Only(j, "Update"), (Journal{"R0.Update", "R5.Update", "R10.Update", "R20.Update",
                                          "R30.Update", "R35.Update"}));
}

// A destroyed member is gone from every phase; the others go on in order.
TEST(FramePhases, DestroyedMembersLeaveEveryPhase) {
    Journal j;
    World world;
    Recorder* a = AddRecorder(world.CreateObject("A"), j);
    AddRecorder(world.CreateObject("B"), j);
    a->RecordFixedUpdate = true;
    world.Frame(0.02f);
    world.Destroy(&a->GetObject());
    world.Frame(0.02f);
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(j, (Journal{"B.Update", "B.LateUpdate"}));
}

// Draws and nothing else: a world nobody draws leaves out its per-frame notices.
class LookRecorder : public Recorder {
    MR_COMPONENT(LookRecorder)

public:
    bool LookOnly() const override { return true; }
};

// Who gets which notices over three frames, a disable and re-enable, and the quit, in a drawn
// world and in one nobody draws: only look-only types in an undrawn world lose the per-frame
// notices, and the lifecycle notices stay for everyone.
TEST(FramePhases, AWorldNobodyDrawsSendsLookOnlyComponentsNoFrameNotices) {
    struct Case {
        bool Drawn;
        bool LookOnly;
        bool FrameNotices;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, true}, Case{false, false, true},
                          Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "drawn " << c.Drawn << ", look-only " << c.LookOnly);
        Journal j;
        World world;
        world.SetDrawn(c.Drawn);
        SceneObject* o = world.CreateObject("O");
        Recorder::SharedJournal = &j;
        Recorder* r = c.LookOnly ? o->AddComponent<LookRecorder>() : o->AddComponent<Recorder>();
        Recorder::SharedJournal = nullptr;
        r->Journal = &j;
        r->RecordFixedUpdate = true;
        world.Frame(0.05f);
        r->SetEnabled(false);
        r->SetEnabled(true);
        world.Frame(0.05f);
        world.Quit();
        const Journal lifecycle = {"O.Awake",    "O.OnEnable",          "O.Start",    "O.OnDisable",
                                   "O.OnEnable", "O.OnApplicationQuit", "O.OnDisable"};
        Journal seen;
        for (const std::string& e : j) {
            if (std::find(lifecycle.begin(), lifecycle.end(), e) != lifecycle.end()) {
                seen.push_back(e);
            }
        }
        EXPECT_EQ(seen, lifecycle);
        for (const char* notice : {"FixedUpdate", "Update", "LateUpdate"}) {
            EXPECT_EQ(!Only(j, notice).empty(), c.FrameNotices) << notice;
        }
    }
}

}  // namespace
}  // namespace mr
