#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

// Everything of a kind that exists, oldest first. Entries that have gone are dropped as the list grows.
template <class T>
class HandleList {
public:
    void Add(T* item) {
        if (mItems.size() >= mTidyAt) {
            std::erase_if(mItems, [](const Handle<T>& handle) { return !handle; });
            mTidyAt = 2 * mItems.size() + 16;
        }
        mItems.emplace_back(item);
    }

    template <class Keep>
    std::vector<T*> Where(Keep keep) const {
        std::vector<T*> found;
        for (T* item : mItems)
            if (item && keep(*item)) found.push_back(item);
        return found;
    }

private:
    std::vector<Handle<T>> mItems;
    std::size_t mTidyAt = 0;
};

}  // namespace Engine
