#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    void Clear();
    void Unsubscribe(const Trackable* subscriber) { Remove(subscriber, nullptr); }
    // Ends only the subscriptions of that method.
    template <class Owner, class Method>
    void Unsubscribe(const Trackable* subscriber, Method Owner::*method) {
        const MethodKey key = KeyOf(method);
        Remove(subscriber, &key);
    }
    bool HasSubscribers() const;

protected:
    struct MethodKey {
        std::uintptr_t Words[2] = {};
        bool operator==(const MethodKey&) const = default;
    };
    struct Slot {
        Handle<const Trackable> Subscriber;
        MethodKey Key;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <class Pointer>
    static MethodKey KeyOf(Pointer method) {
        MethodKey key;
        static_assert(sizeof method <= sizeof key.Words);
        std::memcpy(key.Words, &method, sizeof method);
        return key;
    }
    void Add(std::shared_ptr<Slot> slot);
    void Remove(const Trackable* subscriber, const MethodKey* key);

    // Replaced, never changed, so that a raise can go on over the list that it began with.
    std::shared_ptr<const Slots> mSlots;
};

// Synchronous, re-entrant and in subscription order. A subscription ends with its subscriber or with the event, even
// in the middle of a raise; one that is made during a raise waits for the next.
template <class... Args>
class Event : public EventBase {
public:
    void Subscribe(const Trackable* subscriber, std::function<void(Args...)> handler) {
        Add(std::make_shared<Handler>(Slot{subscriber, {}}, std::move(handler)));
    }
    template <class Subscriber, class Owner, class Method>
    void Subscribe(Subscriber* subscriber, Method Owner::*method) {
        Add(std::make_shared<Handler>(Slot{subscriber, KeyOf(method)},
                                      [subscriber, method](Args... args) { (subscriber->*method)(args...); }));
    }

    void Raise(Args... args) const {
        const auto slots = mSlots;
        if (!slots) return;
        for (const auto& slot : *slots)
            if (slot->Subscriber) static_cast<Handler&>(*slot).Call(args...);
    }

private:
    struct Handler : Slot {
        Handler(const Slot& slot, std::function<void(Args...)> call) : Slot(slot), Call(std::move(call)) {}
        std::function<void(Args...)> Call;
    };
};

}  // namespace Engine
