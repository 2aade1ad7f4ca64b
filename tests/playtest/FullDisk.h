#pragma once

#include <memory>
#include <utility>

#include "data/save/SaveLoadManager.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Playtest {

// The game's preferences on a disk that can fill up: while it is full, every flush fails as a full disk's would, and
// the changes wait for the next one.
class FullDisk : public Platform::Preferences {
public:
    explicit FullDisk(std::unique_ptr<Platform::Preferences> real) : mReal(std::move(real)) {}

    static inline bool IsFull = false;
    // The writes of the save that reached the disk, in this process.
    static inline int SavesStored = 0;

    bool Has(const std::string& key) const override { return mReal->Has(key); }
    std::string Get(const std::string& key) const override { return mReal->Get(key); }
    void Set(const std::string& key, const std::string& value) override {
        mHoldsSave |= key == VarnikTowerDefence::SaveLoadManager::SaveVersion;
        mReal->Set(key, value);
    }
    void Delete(const std::string& key) override { mReal->Delete(key); }
    void DeleteAll() override { mReal->DeleteAll(); }
    bool Flush() override {
        if (IsFull) {
            Platform::Log::Error("ERROR: can't store the preferences: database or disk is full");
            return false;
        }
        if (!mReal->Flush()) return false;
        SavesStored += static_cast<int>(std::exchange(mHoldsSave, false));
        return true;
    }

private:
    std::unique_ptr<Platform::Preferences> mReal;
    bool mHoldsSave = false;
};

}  // namespace Playtest
