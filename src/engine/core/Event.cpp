/*
 * Keeps an event's subscriber list: Add replaces the list, while Remove and Clear empty slots in
 * place, which a raise under way also sees.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::Clear() {
    if (!mSlots) return;
    for (const auto& slot : *mSlots) slot->Subscriber = nullptr;
    mSlots.reset();
}

bool EventBase::HasSubscribers() const {
    return mSlots && std::ranges::any_of(*mSlots, [](const auto& slot) { return slot->Subscriber != nullptr; });
}

void EventBase::Add(std::shared_ptr<Slot> slot) {
    auto slots = std::make_shared<Slots>();
    if (mSlots)
        for (const auto& kept : *mSlots)
            if (kept->Subscriber) slots->push_back(kept);
    slots->push_back(std::move(slot));
    mSlots = std::move(slots);
}

void EventBase::Remove(const Trackable* subscriber, const MethodKey* key) {
    if (!mSlots) return;
    // The slot itself stays until the next Add leaves it out, hence the check for live subscribers
    // in HasSubscribers.
    for (const auto& slot : *mSlots)
        if (slot->Subscriber == subscriber && (!key || slot->Key == *key)) slot->Subscriber = nullptr;
}

}  // namespace Engine
