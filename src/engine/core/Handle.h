#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// The base of whatever a Handle can point at or an Event can call.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // Never given out twice.
    std::uint64_t UniqueId() const { return mUniqueId; }
    bool IsAlive() const { return *mCell == mUniqueId; }

protected:
    // Empties every handle now, although the memory goes later.
    void Retire();

private:
    template <class>
    friend class Handle;
    friend class Lifecycle;

    std::uint64_t mUniqueId;
    // Holds mUniqueId while this lives. Cells are reused but never freed, so a stale handle can still read its own.
    std::uint64_t* mCell;
};

// A weak pointer: it reads as empty once its target is destroyed, and never matches a newer object. It converts to
// and from T*, and T need only be declared where a Handle<T> is a field.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target) {
        if (!target) return;
        mCell = static_cast<const Trackable*>(target)->mCell;
        mId = static_cast<const Trackable*>(target)->mUniqueId;
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return mCell && *mCell == mId ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* mTarget = nullptr;
    const std::uint64_t* mCell = nullptr;
    std::uint64_t mId = 0;
};

}  // namespace Engine
