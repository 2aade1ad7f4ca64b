/*
 * Reads and replaces whole files, keeps secrets in them, and appends to a log of limited size. A
 * secret is drawn and written only when its file yields none. File errors come back as an empty
 * optional or false, or are logged.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <unistd.h>

#include <sstream>

#include "platform/Log.h"

namespace Platform::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Synced under another name before the rename, so a crash leaves the old content or all of the
// new.
bool WritePrivate(const fs::path& file, std::string_view text) {
    const std::string partial = file.string() + ".new";
    const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && rename(partial.c_str(), file.c_str()) == 0) return true;
    unlink(partial.c_str());
    return false;
}

bool MakePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists keeps its permissions and counts as success.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return !error;
}

std::string NewSecret() {
    std::array<std::uint8_t, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw std::runtime_error("The system gives no random numbers");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string KeptSecret(const fs::path& file) {
    std::string secret;
    std::istringstream(Read(file).value_or("")) >> secret;
    if (!secret.empty()) return secret;
    secret = NewSecret();
    // An unsaved secret is still returned, so the next call draws a different one.
    if (!MakePrivateFolder(file.parent_path()) || !WritePrivate(file, secret + "\n"))
        Log::Error("ERROR: can't write " + file.string());
    return secret;
}

CappedLog::CappedLog(fs::path file, std::uintmax_t maxBytes)
    : mFile(std::move(file)), mMaxBytes(maxBytes), mStream(mFile, std::ios::app) {
    std::error_code error;
    if (const auto bytes = fs::file_size(mFile, error); !error) mBytes = bytes;
}

void CappedLog::Append(std::string_view line) {
    // The newline counts: at 60 bytes of 100, 39 characters still fit and 40 start a new file. An
    // empty file takes a line of any length.
    if (mBytes > 0 && mBytes + line.size() >= mMaxBytes) {
        std::error_code ignored;
        fs::rename(mFile, mFile.string() + ".old", ignored);
        mStream = std::ofstream(mFile);
        mBytes = 0;
    }
    // After a failed write, the stream would otherwise ignore every later line.
    mStream.clear();
    mStream << line << '\n' << std::flush;
    mBytes += line.size() + 1;
}

}  // namespace Platform::Files
