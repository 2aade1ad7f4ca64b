/*
 * Claims the player's data folder, sends the log there, and reads the settings and device id. The
 * constructor makes the folder, locks a file in it and only then installs the log sink; the
 * destructor undoes both in reverse order. ReadSettings starts from the defaults and overwrites
 * just the fields that pass its checks.
 */
#include "platform/desktop/Profile.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/data/Json.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MaxLogBytes = 1 << 20;

// A variable that is unset or holds a relative path is ignored, as the XDG rules ask. With no
// XDG_DATA_HOME and HOME=/home/player, the data lies in /home/player/.local/share/plomwick.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (set && set[0] == '/' ? fs::path(set) : fs::path(home ? home : ".") / belowHome) / "plomwick";
}

void LogInto(const fs::path& file) {
    Log::SetSink(
        [log = std::make_shared<Files::CappedLog>(file, MaxLogBytes)](Log::Level level, std::string_view line) {
            constexpr const char* names[] = {"info", "warning", "error"};
            log->Append(fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)),
                                    names[static_cast<int>(level)], line));
            if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
        });
}

bool IsWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

Folders Folders::OfUser() {
    return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CONFIG_HOME", ".config")};
}

Profile::Profile(Folders folders) : mFolders(std::move(folders)) {
    if (Files::MakePrivateFolder(mFolders.Data))
        mLock = open((mFolders.Data / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Still -1 if the folder couldn't be made, so this covers both failures.
    if (mLock < 0) throw std::runtime_error("Can't write to the profile " + mFolders.Data.string());
    // The system drops this lock when the descriptor closes, even after a crash, so a leftover
    // file blocks nobody. O_CLOEXEC keeps started programs from inheriting the descriptor and
    // holding the lock on.
    if (flock(mLock, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the file is closed here.
        close(mLock);
        throw std::runtime_error("Plomwick is already running on the profile " + mFolders.Data.string());
    }
    LogInto(mFolders.Data / "plomwick.log");
}

Profile::~Profile() {
    // The sink goes first, so that this copy has stopped logging here before another can take the
    // folder.
    Log::SetSink({});
    close(mLock);
}

Settings Profile::ReadSettings() const {
    Settings settings;
    const fs::path file = mFolders.Config / "settings.json";
    const auto text = Files::Read(file);
    if (!text) return settings;
    std::string fault = "not an object";
    const auto json = Engine::Json::Parse(*text, &fault);
    if (!json || !json->IsObject()) {
        Log::Warning(fmt::format("Ignoring {}: {}", file.string(), fault));
        return settings;
    }
    const std::map<std::string, std::string*> fields = {{"balanceServer", &settings.BalanceServer},
                                                        {"backendServer", &settings.BackendServer},
                                                        {"supportSite", &settings.SupportSite},
                                                        {"adUnit", &settings.AdUnit}};
    for (const std::string& key : json->Keys()) {
        const Engine::Json& value = (*json)[key];
        if (!fields.contains(key) || value.Kind() != Engine::Json::Type::String ||
            (key != "adUnit" && !IsWebAddress(value.Text()))) {
            Log::Warning(fmt::format("Ignoring the setting \"{}\" in {}", key, file.string()));
            continue;
        }
        *fields.at(key) = value.Text().substr(0, value.Text().find_last_not_of('/') + 1);
    }
    return settings;
}

std::string Profile::DeviceId() const {
    return Files::KeptSecret(mFolders.Data / "device-id");
}

}  // namespace Platform
