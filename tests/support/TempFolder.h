/*
 * Picks a fresh name under the system's temporary directory, creates the folder and removes it
 * with its contents on destruction.
 */
#pragma once

#include <filesystem>

#include "platform/Files.h"

// A new, empty folder that goes with its owner.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(Path); }
    ~TempFolder() {
        // Takes the failure that would otherwise be thrown from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("plomwick-" + Platform::Files::NewSecret());
};
