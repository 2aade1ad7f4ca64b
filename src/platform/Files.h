#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Platform::Files {

std::optional<std::string> Read(const std::filesystem::path& file);
// Replaces the file in one step or not at all. Only the user can read it.
bool WritePrivate(const std::filesystem::path& file, std::string_view text);
bool MakePrivateFolder(const std::filesystem::path& folder);

// 128 unguessable bits, in hexadecimal.
std::string NewSecret();
// The secret in that file, which is made if there is none.
std::string KeptSecret(const std::filesystem::path& file);

// Lines in a file that, once full, replaces the one older file beside it.
class CappedLog {
public:
    CappedLog(std::filesystem::path file, std::uintmax_t maxBytes);
    void Append(std::string_view line);

private:
    std::filesystem::path mFile;
    std::uintmax_t mMaxBytes, mBytes = 0;
    std::ofstream mStream;
};

}  // namespace Platform::Files
