#include "platform/core/EnabledListener.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace mr {

EnabledListener::EnabledListener(Component& owner, Connect connect)
    : _owner(owner), _connect(std::move(connect)) {
    _owner._listeners.push_back(this);
}

EnabledListener::~EnabledListener() {
    std::vector<EnabledListener*>& listeners = _owner._listeners;
    listeners.erase(std::find(listeners.begin(), listeners.end(), this));
}

void EnabledListener::Reconnect() {
    Stop();
    if (_owner._enableNotified) {
        Start();
    }
}

void EnabledListener::Start() {
    // A connect that meets a set already held (enabled again from inside a disable notice)
    // starts from nothing, so no handler is ever there twice.
    Stop();
    _connect(_subscriptions);
    if (!_owner._enableNotified) {
        Stop();  // connecting disabled the owner: what it connected must not stay
    }
}

}  // namespace mr
