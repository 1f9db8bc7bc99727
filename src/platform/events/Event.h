#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/events/Subscription.h"

namespace mr {

// A multicast event raised synchronously.
// - Raising works on a snapshot taken when the raise starts: handlers added during a raise
//   run from the next raise on; handlers removed during a raise still run in this one.
// - `Remove` removes the last occurrence of a handler; a handler added twice runs twice.
// - A handler whose owner is an engine object (a component) holds that owner's liveness:
//   once the owner is freed the handler is skipped. Owners still unsubscribe when disabled.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Member-function handlers, identified by owner and method, removable with `Remove`.
    template <class T, class Method>
    void Add(T* owner, Method method) {
        _state->Append(MakeSlot(owner, method));
    }
    template <class T, class Method>
    bool Remove(T* owner, Method method) {
        return _state->RemoveLast(KeyOf(owner, method));
    }

    // A handler removed by destroying the returned token.
    Subscription Connect(Function function) {
        Slot slot;
        slot.Call = std::move(function);
        return Token(std::move(slot));
    }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Connect(T* owner,
                                                                            Method method) {
        return Token(MakeSlot(owner, method));
    }
    // A callable owned by an engine object: skipped once the owner is gone.
    template <class F>
    requires(!std::is_member_function_pointer_v<F>) Subscription
        Connect(const Object* owner, F function) {
        Slot slot;
        slot.Call = Function(std::move(function));
        slot.Owner = owner->GetHandle();
        slot.HasOwner = true;
        return Token(std::move(slot));
    }

    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Slot>> snapshot = _state->List;
        for (const Slot& slot : *snapshot) {
            if (slot.HasOwner && HandleTable::Resolve(slot.Owner) == nullptr) {
                continue;
            }
            slot.Call(args...);
        }
    }

    size_t HandlerCount() const { return _state->List->size(); }
    void Clear() { _state->List = std::make_shared<const std::vector<Slot>>(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Key {
        const void* Owner = nullptr;
        const std::type_info* Type = nullptr;
        MethodBytes Method{};
        bool operator==(const Key& o) const {
            return Owner == o.Owner && Type == o.Type && Method == o.Method;
        }
    };

    struct Slot {
        uint64_t Id = 0;
        Function Call;
        bool HasKey = false;
        Key Identity;
        bool HasOwner = false;
        Handle Owner;
    };

    struct State : detail::EventStateBase {
        std::shared_ptr<const std::vector<Slot>> List = std::make_shared<const std::vector<Slot>>();
        uint64_t NextId = 1;

        uint64_t Append(Slot slot) {
            slot.Id = NextId++;
            auto next = std::make_shared<std::vector<Slot>>(*List);
            next->push_back(std::move(slot));
            uint64_t id = next->back().Id;
            List = std::move(next);
            return id;
        }
        template <class Pred>
        bool RemoveLastIf(Pred pred) {
            auto it = std::find_if(List->rbegin(), List->rend(), pred);
            if (it == List->rend()) {
                return false;
            }
            auto next = std::make_shared<std::vector<Slot>>(*List);
            next->erase(next->begin() + (std::distance(it, List->rend()) - 1));
            List = std::move(next);
            return true;
        }
        bool RemoveLast(const Key& key) {
            return RemoveLastIf([&](const Slot& s) { return s.HasKey && s.Identity == key; });
        }
        void RemoveId(uint64_t id) override {
            RemoveLastIf([&](const Slot& s) { return s.Id == id; });
        }
    };

    template <class T, class Method>
    static Key KeyOf(T* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unexpected member pointer size");
        Key key;
        key.Owner = owner;
        key.Type = &typeid(Method);
        std::memcpy(key.Method.data(), &method, sizeof(Method));
        return key;
    }

    template <class T, class Method>
    static Slot MakeSlot(T* owner, Method method) {
        Slot slot;
        slot.Call = [owner, method](Args... args) { (owner->*method)(args...); };
        slot.HasKey = true;
        slot.Identity = KeyOf(owner, method);
        if constexpr (std::is_base_of_v<Object, T>) {
            slot.HasOwner = true;
            slot.Owner = static_cast<const Object*>(owner)->GetHandle();
        }
        return slot;
    }

    Subscription Token(Slot slot) {
        uint64_t id = _state->Append(std::move(slot));
        return Subscription(std::weak_ptr<detail::EventStateBase>(_state), id);
    }

    std::shared_ptr<State> _state;
};

}  // namespace mr
