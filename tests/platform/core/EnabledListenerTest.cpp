#include <gtest/gtest.h>

#include <functional>

#include "platform/core/EnabledListener.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/events/Event.h"

namespace mr {
namespace {

// Counts the raises of its source it hears; what it does on hearing one, and whether its
// OnEnable or OnDisable raise the source or enable it again, is up to the test.
class Listener : public Component {
    MR_COMPONENT(Listener)

public:
    Event<>* Source = nullptr;
    int Heard = 0;
    std::function<void(Listener&)> OnHeard;
    bool RaiseInOnEnable = false;
    bool RaiseInOnDisable = false;
    bool EnableInOnDisable = false;
    EnabledListener Listening{this, &Listener::Listen};

protected:
    void OnEnable() override {
        if (RaiseInOnEnable) {
            Source->Raise();
        }
    }
    void OnDisable() override {
        if (RaiseInOnDisable) {
            Source->Raise();
        }
        if (EnableInOnDisable) {
            EnableInOnDisable = false;
            SetEnabled(true);
        }
    }

private:
    void Listen(SubscriptionSet& subscriptions) {
        if (Source != nullptr) {
            subscriptions += Source->Connect(this, &Listener::Hear);
        }
    }
    void Hear() {
        ++Heard;
        if (OnHeard) {
            OnHeard(*this);
        }
    }
};

// Added to `object` with `source` set before its enable notice (on an inactive object,
// activated afterwards when `activate`).
Listener* AddListener(SceneObject& object, Event<>& source, bool activate = true) {
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    Listener* listener = object.AddComponent<Listener>();
    listener->Source = &source;
    object.SetActive(wasActive && activate);
    return listener;
}

TEST(EnabledListener, ListensWhileEnabledOnAnActiveObjectAndNeverTwice) {
    Event<> source;
    World world;
    SceneObject* object = world.CreateObject("A");
    Listener* listener = AddListener(*object, source, false);
    EXPECT_EQ(source.HandlerCount(), 0u);  // not created yet
    object->SetActive(true);
    source.Raise();
    EXPECT_EQ(listener->Heard, 1);

    struct Step {
        const char* what;
        std::function<void()> act;
        size_t handlers;
    } steps[] = {
        {"disabled", [&] { listener->SetEnabled(false); }, 0},
        {"enabled again", [&] { listener->SetEnabled(true); }, 1},
        {"enabled twice", [&] { listener->SetEnabled(true); }, 1},
        {"object deactivated", [&] { object->SetActive(false); }, 0},
        {"disabled while inactive", [&] { listener->SetEnabled(false); }, 0},
        {"enabled while inactive", [&] { listener->SetEnabled(true); }, 0},
        {"object activated", [&] { object->SetActive(true); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = listener->Heard;
        step.act();
        EXPECT_EQ(source.HandlerCount(), step.handlers);
        EXPECT_EQ(listener->Listening.Size(), step.handlers);
        source.Raise();
        EXPECT_EQ(listener->Heard, before + static_cast<int>(step.handlers));
    }

    world.Destroy(listener);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(source.HandlerCount(), 0u);
}

// OnEnable already hears the source; OnDisable no longer does; an OnDisable that enables the
// component again leaves it listening once.
TEST(EnabledListener, IsInPlaceForOnEnableAndGoneForOnDisable) {
    Event<> source;
    World world;
    SceneObject* object = world.CreateObject("A");
    object->SetActive(false);
    Listener* listener = object->AddComponent<Listener>();
    listener->Source = &source;
    listener->RaiseInOnEnable = true;
    listener->RaiseInOnDisable = true;
    object->SetActive(true);
    EXPECT_EQ(listener->Heard, 1);
    listener->SetEnabled(false);
    EXPECT_EQ(listener->Heard, 1);

    listener->SetEnabled(true);
    listener->RaiseInOnEnable = false;
    listener->RaiseInOnDisable = false;
    listener->EnableInOnDisable = true;
    listener->SetEnabled(false);
    EXPECT_TRUE(listener->Enabled());
    EXPECT_EQ(source.HandlerCount(), 1u);
    const int before = listener->Heard;
    source.Raise();
    EXPECT_EQ(listener->Heard, before + 1);
}

// Handlers that switch listeners off or on while the source is being raised: the raise goes on
// over the handlers it started with (a handler dropped in it still runs in it), the next raise
// reaches only the listeners enabled then, and none is ever connected twice.
TEST(EnabledListener, HandlersThatDisableListenersDuringARaise) {
    struct Case {
        const char* what;
        std::function<void(Listener& a, Listener& b)> onA;  // run by A's handler
        int heardA, heardB;                                 // after two raises
        size_t handlers;                                    // after them
    } cases[] = {
        {"A disables itself", [](Listener& a, Listener&) { a.SetEnabled(false); }, 1, 2, 1},
        {"A disables B", [](Listener&, Listener& b) { b.SetEnabled(false); }, 2, 1, 1},
        {"A deactivates its object", [](Listener& a, Listener&) { a.GetObject().SetActive(false); },
         1, 2, 1},
        {"A disables and enables itself",
         [](Listener& a, Listener&) {
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Event<> source;
        World world;
        Listener* a = AddListener(*world.CreateObject("A"), source);
        Listener* b = AddListener(*world.CreateObject("B"), source);
        a->OnHeard = [&](Listener& self) { c.onA(self, *b); };
        source.Raise();
        source.Raise();
        EXPECT_EQ(a->Heard, c.heardA);
        EXPECT_EQ(b->Heard, c.heardB);
        EXPECT_EQ(source.HandlerCount(), c.handlers);
    }
}

TEST(EnabledListener, ReconnectFollowsANewSourceAndConnectsOnlyWhileEnabled) {
    Event<> first, second, third;
    World world;
    Listener* listener = AddListener(*world.CreateObject("A"), first);
    listener->Source = &second;
    listener->Listening.Reconnect();
    EXPECT_EQ(first.HandlerCount(), 0u);
    EXPECT_EQ(second.HandlerCount(), 1u);

    listener->SetEnabled(false);
    listener->Source = &third;
    listener->Listening.Reconnect();
    EXPECT_EQ(second.HandlerCount(), 0u);
    EXPECT_EQ(third.HandlerCount(), 0u);
    listener->SetEnabled(true);
    EXPECT_EQ(third.HandlerCount(), 1u);
    third.Raise();
    EXPECT_EQ(listener->Heard, 1);
}

}  // namespace
}  // namespace mr
