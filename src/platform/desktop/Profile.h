#pragma once

#include <filesystem>

#include "platform/Device.h"

namespace Platform {

// Where the game keeps its data and finds its settings.
struct Folders {
    // The XDG folders of the user.
    static Folders OfUser();

    std::filesystem::path Data, Config;
};

// The player's folder, held by one copy of the game at a time. While it is open the log goes into it.
class Profile {
public:
    // Throws std::runtime_error if the folder can't be made or another copy of the game has it.
    explicit Profile(Folders folders);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const Folders& Paths() const { return mFolders; }
    // What is broken in the file is logged and ignored.
    Settings ReadSettings() const;
    std::string DeviceId() const;

private:
    Folders mFolders;
    int mLock = -1;
};

}  // namespace Platform
