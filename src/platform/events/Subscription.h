#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace mr {

namespace detail {
// What a subscription needs of the event it came from.
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void RemoveId(uint64_t id) = 0;
};
}  // namespace detail

// An RAII token of one handler in an event: destroying or resetting it removes the handler.
// It may outlive the event; then it does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (auto state = _state.lock()) {
            state->RemoveId(_id);
        }
        _state.reset();
        _id = 0;
    }
    bool Connected() const { return !_state.expired() && _id != 0; }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    uint64_t _id = 0;
};

// The subscriptions a component holds while it is enabled; cleared when it is disabled.
class SubscriptionSet {
public:
    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    SubscriptionSet& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _items.clear(); }
    size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace mr
