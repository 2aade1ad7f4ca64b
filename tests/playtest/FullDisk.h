#pragma once

#include <memory>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Playtest {

// The game's preferences on a disk that can fill up: while it is full, every flush fails as a full disk's would, and
// the changes wait for the next one.
class FullDisk : public Platform::Preferences {
public:
    explicit FullDisk(std::unique_ptr<Platform::Preferences> real) : mReal(std::move(real)) {}

    static inline bool IsFull = false;

    bool Has(const std::string& key) const override { return mReal->Has(key); }
    std::string Get(const std::string& key) const override { return mReal->Get(key); }
    void Set(const std::string& key, const std::string& value) override { mReal->Set(key, value); }
    void Delete(const std::string& key) override { mReal->Delete(key); }
    void DeleteAll() override { mReal->DeleteAll(); }
    bool Flush() override {
        if (!IsFull) return mReal->Flush();
        Platform::Log::Error("ERROR: can't store the preferences: database or disk is full");
        return false;
    }

private:
    std::unique_ptr<Platform::Preferences> mReal;
};

}  // namespace Playtest
