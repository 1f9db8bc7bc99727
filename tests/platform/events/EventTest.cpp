/*
 * Checks the order, removal and lifetime rules of events. Handlers append to a shared list of
 * strings, or to a counter, so one comparison shows which of them ran, in what order and with
 * which argument. Handlers enter an event either through Add, which is undone by Remove with the
 * same owner and method, or through Connect, whose Subscription removes the handler when it goes.
 * Several tests change or destroy the event, its owner or the subscription from inside a raise or
 * between two raises.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/events/Event.h"

namespace mr {
namespace {

// A plain owner: calls are told apart by its tag.
struct Tagged {
    std::vector<std::string>* Calls;
    std::string Tag;
    void On(int value) { Calls->push_back(Tag + std::to_string(value)); }
    void Other(int value) { Calls->push_back(Tag + "other" + std::to_string(value)); }
};

// A component owner: its handlers are skipped once it is freed.
class Listener : public Component {
    MR_COMPONENT(Listener)
public:
    // On writes through this pointer, so a test has to set it before raising an event that reaches
    // the listener.
    std::vector<std::string>* Calls = nullptr;
    void On(int value) { Calls->push_back("listener" + std::to_string(value)); }
};

TEST(Event, RaiseWorksOnTheListTakenWhenItStarts) {
    std::vector<std::string> calls;
    Event<int> event;
    Tagged late{&calls, "late"};
    Tagged doomed{&calls, "doomed"};
    // Connected before doomed is added, so it runs first and its changes happen while doomed is
    // still waiting for its turn in the same raise.
    Subscription adder = event.Connect([&](int v) {
        calls.push_back("adder" + std::to_string(v));
        if (v == 1) {
            event.Add(&late, &Tagged::On);
            event.Remove(&doomed, &Tagged::On);
        }
    });
    event.Add(&doomed, &Tagged::On);
    event.Raise(1);
    // Added during the raise: not yet; removed during it: still this time.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder1", "doomed1"}));
    calls.clear();
    event.Raise(2);
    // The second raise takes a new list, which now holds late and no longer doomed.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder2", "late2"}));
}

TEST(Event, AddedTwiceRunsTwiceAndRemoveTakesTheLastOccurrence) {
    std::vector<std::string> calls;
    Event<int> event;
    Tagged a{&calls, "a"};
    Tagged b{&calls, "b"};
    event.Add(&a, &Tagged::On);
    event.Add(&b, &Tagged::On);
    event.Add(&a, &Tagged::On);
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0", "a0"}));
    // Same owner with another method, or the same method on another owner, is not a match.
    EXPECT_FALSE(event.Remove(&a, &Tagged::Other));
    Tagged c{&calls, "c"};
    EXPECT_FALSE(event.Remove(&c, &Tagged::On));
    // The handlers stand as a, b, a; taking the last leaves a, b. Taking the first would have left
    // b, a.
    EXPECT_TRUE(event.Remove(&a, &Tagged::On));
    calls.clear();
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));  // the first a stays in front
    EXPECT_TRUE(event.Remove(&a, &Tagged::On));
    // Two adds allow two removals; a third finds nothing and reports false, and b is left as the
    // one handler.
    EXPECT_FALSE(event.Remove(&a, &Tagged::On));
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, SubscriptionRemovesItsHandlerWhenResetMovedOrDestroyed) {
    int calls = 0;
    Event<> event;
    {
        Subscription scoped = event.Connect([&] { ++calls; });
        // The handler now belongs to moved, so the emptied scoped must not remove it when the
        // block ends.
        Subscription moved = std::move(scoped);
        EXPECT_FALSE(scoped.Connected());
        EXPECT_TRUE(moved.Connected());
        event.Raise();
    }
    event.Raise();
    // Only the raise inside the block counted; the handler was gone before the second one.
    EXPECT_EQ(calls, 1);
    Subscription first = event.Connect([&] { calls += 10; });
    first = event.Connect([&] { calls += 100; });  // assignment drops the old handler
    event.Raise();
    // 1 + 100 = 101; had the replaced handler survived the assignment, the total would be 111.
    EXPECT_EQ(calls, 101);
    first.Reset();
    event.Raise();
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, SubscriptionMayOutliveItsEvent) {
    // Declared outside the block so that it is still there after the event is destroyed at the
    // block's end.
    std::optional<Subscription> kept;
    {
        Event<int> event;
        kept = event.Connect([](int) {});
        EXPECT_TRUE(kept->Connected());
    }
    EXPECT_FALSE(kept->Connected());
    kept->Reset();  // nothing to remove, nothing to touch
    kept.reset();
}

TEST(Event, HandlersOfAFreedComponentAreSkipped) {
    std::vector<std::string> calls;
    Event<int> event;
    World world;
    auto* listener = world.CreateObject("L")->AddComponent<Listener>();
    listener->Calls = &calls;
    event.Add(listener, &Listener::On);
    Subscription viaLambda =
        event.Connect(listener, [&](int v) { calls.push_back("lambda" + std::to_string(v)); });
    Subscription viaMethod = event.Connect(listener, &Listener::On);
    event.Raise(1);
    // One call each from Add, from the lambda tied to the listener and from the connected method.
    EXPECT_EQ(calls.size(), 3u);
    // Freed without unsubscribing: the safety net must hold, even once the slot is reused.
    world.Destroy(&listener->GetObject());
    world.Frame(1.0f / 60.0f);
    // The new listener writes to the same list, so a handler wrongly reaching it through a reused
    // slot would show up there.
    world.CreateObject("Reuse")->AddComponent<Listener>()->Calls = &calls;
    calls.clear();
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

TEST(Event, OneShotListenerRemovesItselfBeforeActing) {
    std::vector<std::string> calls;
    Event<int> event;
    // Declared before it is assigned, because the lambda captures it by reference in order to
    // reset it.
    Subscription once;
    once = event.Connect([&](int v) {
        once.Reset();
        calls.push_back("once" + std::to_string(v));
    });
    Tagged after{&calls, "after"};
    event.Add(&after, &Tagged::On);
    event.Raise(1);
    event.Raise(2);
    // Resetting from within the handler does not disturb the running raise: after still gets value
    // 1, and the second raise finds it alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "after1", "after2"}));
}

TEST(Event, RaiseSurvivesTheEventBeingDestroyedByAHandler) {
    std::vector<std::string> calls;
    auto event = std::make_unique<Event<int>>();
    // This handler runs first and frees the event in the middle of its own raise; the handler
    // behind it must still be called from the list already taken.
    Subscription killer = event->Connect([&](int) { event.reset(); });
    Tagged after{&calls, "after"};
    event->Add(&after, &Tagged::On);
    event->Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"after3"}));
    EXPECT_FALSE(killer.Connected());
}

}  // namespace
}  // namespace mr
