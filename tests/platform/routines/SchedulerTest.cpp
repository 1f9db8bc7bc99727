/*
 * Checks when the world's scheduler runs operations that a component invokes by name with a delay.
 * Caller registers its operations in a table, and each successful run goes into a journal shared
 * by the fixture's callers, which the tests compare whole. Within a frame Update comes first, then
 * the scheduler's pass, then LateUpdate, so the frame in which a zero-delay call runs depends on
 * where it was made.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace mr {
namespace {

constexpr float Frame60 = 1.0f / 60.0f;

// Journals its operations as "<name>@<frame>".
class Caller : public Component {
    MR_COMPONENT(Caller)
public:
    std::vector<std::string>* Journal = nullptr;
    std::string InvokeFromUpdate;
    std::string InvokeFromLateUpdate;
    // Stays true once set, so a single operation run inside Invoke in any frame is remembered.
    bool SeenInsideCaller = false;

    void Operations(OperationTable& table) override {
        table.Add("A", [this] { Note("A"); });
        table.Add("B", [this] { Note("B"); });
        table.Add("Again", [this] {
            Note("Again");
            Invoke("A", 0.0f);
        });
        table.Add("Fail", [] { throw std::runtime_error("call failed"); });
    }

protected:
    void Update() override { InvokeHere(InvokeFromUpdate); }
    void LateUpdate() override { InvokeHere(InvokeFromLateUpdate); }

private:
    void Note(const std::string& name) {
        Journal->push_back(name + "@" + std::to_string(GetWorld().GetTime().FrameCount()));
    }
    void InvokeHere(std::string& operation) {
        if (operation.empty()) {
            return;
        }
        // An operation run inside Invoke would lengthen the journal before Invoke returned.
        size_t before = Journal->size();
        Invoke(operation, 0.0f);
        SeenInsideCaller = SeenInsideCaller || Journal->size() != before;
        // The parameter refers to the member itself, so clearing it makes the request fire once
        // and not in every frame.
        operation.clear();
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = Frame60) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    // Declared before the world and so destroyed after it, since the world's components hold a
    // pointer to it.
    std::vector<std::string> journal;
    World world;
    // Must come after journal and world, because MakeCaller uses both during initialisation.
    Caller* caller = MakeCaller("C");

    Caller* MakeCaller(const std::string& name) {
        auto* c = world.CreateObject(name)->AddComponent<Caller>();
        c->Journal = &journal;
        return c;
    }
};

TEST_F(SchedulerTest, ZeroDelayRunsAtTheSchedulersNextPassNeverInsideItsCaller) {
    caller->Invoke("A", 0.0f);  // between frames: the pass of the next frame
    EXPECT_TRUE(journal.empty());
    Frames(1);
    caller->InvokeFromUpdate = "B";  // Update comes before this frame's pass
    Frames(1);
    caller->InvokeFromLateUpdate = "A";  // LateUpdate comes after it
    caller->Invoke("Again", 0.0f);       // and a call made by a call waits for the next pass
    Frames(1);
    EXPECT_FALSE(caller->SeenInsideCaller);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@1", "B@2", "Again@3"}));
    Frames(1);
    // The A from LateUpdate came after the pass of frame 3, and the A from Again was made during
    // it, so both run in frame 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"A@1", "B@2", "Again@3", "A@4", "A@4"}));
}

TEST_F(SchedulerTest, DelayedCallsRunInTheFirstFrameTheyAreDueEarliestFirst) {
    caller->Invoke("A", 0.5f);
    caller->Invoke("B", 0.1f);
    Frames(40);
    // At 1/60 s a frame, 0.1 s is 6 frames and 0.5 s is 30, so B goes first though it was invoked
    // second.
    EXPECT_EQ(journal, (std::vector<std::string>{"B@6", "A@30"}));
    journal.clear();
    // One long frame makes both due: the earlier one still goes first.
    caller->Invoke("A", 0.3f);
    caller->Invoke("B", 0.2f);
    Frames(1, 1.0f);
    // Forty frames went before, so the long one is frame 41.
    EXPECT_EQ(journal, (std::vector<std::string>{"B@41", "A@41"}));
}

TEST_F(SchedulerTest, CancelInvokeByNameOrAll) {
    caller->Invoke("A", 0.1f);
    caller->Invoke("A", 0.2f);
    caller->Invoke("B", 0.1f);
    EXPECT_TRUE(caller->IsInvoking("A"));
    // Two calls of A are pending, and cancelling by name removes both.
    caller->CancelInvoke("A");
    EXPECT_FALSE(caller->IsInvoking("A"));
    EXPECT_TRUE(caller->IsInvoking("B"));
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"B@6"}));
    caller->Invoke("A", 0.1f);
    caller->Invoke("B", 0.1f);
    caller->CancelInvoke();
    Frames(20);
    // Still the single entry from before, as neither of the new calls ran.
    EXPECT_EQ(journal, (std::vector<std::string>{"B@6"}));
    EXPECT_EQ(world.GetScheduler().Count(), 0u);
}

TEST_F(SchedulerTest, CallsAreCancelledWithTheirComponent) {
    Caller* other = MakeCaller("Other");
    caller->Invoke("A", 0.1f);
    other->Invoke("B", 0.1f);
    // Destroys only the component, not the object that carries it.
    world.Destroy(caller);
    Frames(1);
    // One frame is shorter than the 0.1 s delay, so the call still waiting is B of the other
    // component.
    EXPECT_EQ(world.GetScheduler().Count(), 1u);
    // A new component (which may take the freed one's place) inherits nothing.
    Caller* next = MakeCaller("Next");
    EXPECT_FALSE(next->IsInvoking("A"));
    Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"B@6"}));
}

TEST_F(SchedulerTest, UnknownOperationsThrowAndAFailingCallIsLoggedAlone) {
    // A wrong name fails in Invoke itself, where the caller can see it, and not later in the pass.
    EXPECT_THROW(caller->Invoke("Missing", 0.0f), std::invalid_argument);
    EXPECT_THROW(caller->CallOperation("Missing"), std::invalid_argument);
    EXPECT_FALSE(caller->HasOperation("Missing"));
    LogCapture log;
    caller->Invoke("Fail", 0.0f);
    // Due in the same pass as Fail and invoked after it: the exception must not keep it from
    // running.
    caller->Invoke("A", 0.0f);
    Frames(1);
    EXPECT_TRUE(log.Contains("C (Caller) scheduled call: call failed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"A@1"}));
}

}  // namespace
}  // namespace mr
