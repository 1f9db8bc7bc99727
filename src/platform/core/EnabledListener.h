#pragma once

#include <cstddef>
#include <functional>

#include "platform/events/Subscription.h"

namespace mr {

class Component;

// Listening that lasts while a component is enabled, as a member of that component:
//
//     EnabledListener _clicks{this, &MyButton::ListenToClicks};
//     void MyButton::ListenToClicks(SubscriptionSet& s) {
//         if (Button* button = _button.Get()) {
//             s += button->OnClick.Connect(this, &MyButton::Clicked);
//         }
//     }
//
// The engine calls `connect` at every enable notice of the component, before its OnEnable, and
// drops what it connected at every disable notice, before its OnDisable, so a component
// neither listens twice nor while disabled, destroyed or on an inactive object. The sources
// are read anew at each enable; `Reconnect` follows a source that changes while enabled.
// As with any event, a handler dropped during a raise (its component was disabled by an
// earlier handler) still runs in that raise; later raises no longer reach it.
class EnabledListener {
public:
    using Connect = std::function<void(SubscriptionSet&)>;

    EnabledListener(Component& owner, Connect connect);
    // `connect` as a member function of the owner: `EnabledListener _x{this, &T::Listen};`.
    template <class T>
    EnabledListener(T* owner, void (T::*connect)(SubscriptionSet&))
        : EnabledListener(*owner, [owner, connect](SubscriptionSet& s) { (owner->*connect)(s); }) {}
    ~EnabledListener();
    EnabledListener(const EnabledListener&) = delete;
    EnabledListener& operator=(const EnabledListener&) = delete;

    // Drops the present subscriptions and, while the owner is enabled, connects anew.
    void Reconnect();
    // Subscriptions held now (0 while the owner is disabled).
    size_t Size() const { return _subscriptions.Size(); }

private:
    friend class World;

    void Start();
    void Stop() { _subscriptions.Clear(); }

    Component& _owner;
    Connect _connect;
    SubscriptionSet _subscriptions;
};

}  // namespace mr
