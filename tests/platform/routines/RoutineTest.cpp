/*
 * Drives a component's coroutines through a World in frames of 1/60 s and checks the exact frame
 * in which each step runs. Runner writes its steps to a journal that the tests compare whole, so
 * both order and frame count matter. StartRoutine runs a routine up to its first wait; later steps
 * happen in the routine pass of a frame, which follows Update. The handle it returns tells whether
 * the routine is still running, and StopRoutine takes it to end the routine early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// Journals each step of its routines as "<label>@<frame>".
class Runner : public Component {
    MR_COMPONENT(Runner)
public:
    std::vector<std::string> Steps;
    std::function<void(Runner&)> OnUpdate;
    // Has to be set before the second step of StopsItself. The first step runs inside
    // StartRoutine, when the handle has not yet been returned.
    RoutineHandle Self;

    void Note(const std::string& label) {
        Steps.push_back(label + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    // Notes one step per frame and the end one frame after the last: ("x", 2) gives x0, x1, xend.
    // The label is taken by value because the coroutine outlives the call, and a reference to a
    // temporary would dangle.
    Routine Frames(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            Note(label + std::to_string(i));
            co_await NextFrame();
        }
        Note(label + "end");
    }
    Routine Seconds(float seconds) {
        co_await WaitSeconds(seconds);
        Note("waited");
    }
    Routine Until(std::function<bool()> condition) {
        co_await WaitUntil(std::move(condition));
        Note("until");
    }
    Routine While(std::function<bool()> condition) {
        co_await WaitWhile(std::move(condition));
        Note("while");
    }
    Routine ThrowsAfterAFrame() {
        Note("before");
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine ThrowsAtOnce() {
        throw std::runtime_error("first step broke");
        // Not reached, but it makes this function a coroutine. Without it the exception would
        // leave the plain call, before StartRoutine was entered.
        co_return;
    }
    Routine StopsItself() {
        Note("a");
        co_await NextFrame();
        StopRoutine(Self);
        Note("b");  // a stop takes effect at the next wait
        co_await NextFrame();
        Note("c");
    }

protected:
    void Update() override {
        if (OnUpdate) {
            OnUpdate(*this);
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(Frame60);
        }
    }
    World world;
    SceneObject* object = world.CreateObject("R");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndEachWaitTakesAtLeastOneFrame) {
    RoutineHandle h = runner->StartRoutine(runner->Frames("x", 2));
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"x0@0"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"x0@0", "x1@1", "xend@2"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineStartedDuringAFrameResumesOnlyInTheNextOne) {
    // Started from Update (before the routine pass) and from inside another routine (during
    // it): neither may take a second step in the frame it started in.
    runner->OnUpdate = [](Runner& r) {
        r.OnUpdate = nullptr;
        r.StartRoutine(r.Frames("u", 1));
    };
    struct Nested {
        static Routine Outer(Runner& r) {
            co_await NextFrame();
            // Runs in the routine pass of frame 1, after that frame's Update has started u, which
            // is why u0@1 comes before n0@1.
            r.StartRoutine(r.Frames("n", 1));
        }
    };
    runner->StartRoutine(Nested::Outer(*runner));
    Frames(3);
    // If the pass also resumed routines added while it was running, the last entry would be
    // nend@1.
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"u0@1", "n0@1", "uend@2", "nend@2"}));
}

TEST_F(RoutineTest, WaitSecondsResumesInTheFirstFrameThatMuchAppTimeLater) {
    struct Case {
        float Seconds;
        int Frame;
    };
    // At 1/60 s a frame, 0.1 s is 6 frames and 0.5 s is 30; a wait of 0 still takes one. Rounding
    // in the summed time must not cost a further frame.
    for (Case c : {Case{0.0f, 1}, Case{0.1f, 6}, Case{0.5f, 30}}) {
        SCOPED_TRACE(c.Seconds);
        World w;
        auto* r = w.CreateObject("R")->AddComponent<Runner>();
        for (int i = 0; i < 5; ++i) {
            w.Frame(Frame60);  // starting later than time 0 must not matter
        }
        r->StartRoutine(r->Seconds(c.Seconds));
        for (int i = 0; i < 40; ++i) {
            w.Frame(Frame60);
        }
        // Five frames passed before the start, so a wait of 0.1 s ends in frame 5 + 6 = 11.
        EXPECT_EQ(r->Steps, (std::vector<std::string>{"waited@" + std::to_string(5 + c.Frame)}));
    }
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckEachFrameButNeverTheStartingOne) {
    bool flag = false;
    runner->StartRoutine(runner->Until([&] { return flag; }));
    runner->StartRoutine(runner->While([&] { return !flag; }));
    runner->StartRoutine(runner->Until([] { return true; }));  // holds at once: next frame
    Frames(2);
    // Set between frames 2 and 3, so the checks of frame 3 are the first to see it.
    flag = true;
    Frames(2);
    // Both waits end in frame 3, and the routines resume in the order they were started.
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"until@1", "until@3", "while@3"}));
}

TEST_F(RoutineTest, StopByHandleFromOutsideOrFromInsideItself) {
    RoutineHandle outside = runner->StartRoutine(runner->Frames("o", 10));
    runner->Self = runner->StartRoutine(runner->StopsItself());
    Frames(1);
    runner->StopRoutine(outside);
    EXPECT_FALSE(outside.IsRunning());
    // It went on to note b in the same step after stopping itself, yet its handle already reports
    // it as ended.
    EXPECT_FALSE(runner->Self.IsRunning());
    Frames(3);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"o0@0", "a@0", "o1@1", "b@1"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectEndsAllItsRoutines) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        World w;
        SceneObject* parent = w.CreateObject("P");
        auto* r = w.CreateObject("R", parent)->AddComponent<Runner>();
        RoutineHandle a = r->StartRoutine(r->Frames("a", 10));
        RoutineHandle b = r->StartRoutine(r->Until([] { return false; }));
        // Lets a take its second step, a1@1, which shows it was alive before the object went.
        w.Frame(Frame60);
        if (destroy) {
            w.Destroy(parent);
        } else {
            parent->SetActive(false);  // an ancestor going inactive counts too
        }
        w.Frame(Frame60);
        EXPECT_FALSE(a.IsRunning());
        EXPECT_FALSE(b.IsRunning());
        EXPECT_EQ(w.Routines().Count(), 0u);
        // In the other case r belonged to the destroyed tree, so its Steps must not be read.
        if (!destroy) {
            parent->SetActive(true);
            w.Frame(Frame60);
            // Reactivation does not revive ended routines: otherwise a2 would be noted here.
            EXPECT_EQ(r->Steps, (std::vector<std::string>{"a0@0", "a1@1"}));
        }
    }
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    object->SetActive(false);
    // The routine object is made before StartRoutine is entered, but its body has not begun, so
    // the refusal leaves Steps empty.
    EXPECT_THROW(runner->StartRoutine(runner->Frames("x", 1)), std::logic_error);
    EXPECT_TRUE(runner->Steps.empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    RoutineHandle broken = runner->StartRoutine(runner->ThrowsAfterAFrame());
    RoutineHandle healthy = runner->StartRoutine(runner->Frames("h", 3));
    // The broken routine throws in frame 1, and the one started after it must still take its step
    // there, h1@1.
    Frames(4);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_TRUE(log.Contains("R (Runner) routine: routine broke"));
    EXPECT_EQ(runner->Steps,
              (std::vector<std::string>{"before@0", "h0@0", "h1@1", "h2@2", "hend@3"}));
    // The first step runs inside the start call, so its exception reaches the caller.
    EXPECT_THROW(runner->StartRoutine(runner->ThrowsAtOnce()), std::runtime_error);
    Frames(1);
    // Neither the routine that failed in a later step nor the one that failed while starting may
    // stay in the list.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
}  // namespace mr
