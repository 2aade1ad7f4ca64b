/*
 * Answers for a Linux desktop by asking the system and by starting helper programs, which OpenUrl
 * and Notify do through Launch.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace Platform {

bool Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // Waits in its own thread so that the ended child doesn't stay as a zombie. The exit status is
    // dropped, so true means only that the program started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::string DesktopDevice::Model() const {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

std::string DesktopDevice::AppVersion() const {
    return PLOMWICK_VERSION;
}

// In virtual pixels: a window of the usual size shows them at half size on a screen of 96.
float DesktopDevice::DotsPerInch() const {
    return 192;
}

std::size_t DesktopDevice::MemoryInUse() const {
    std::size_t totalPages = 0, residentPages = 0;
    // Both counts are in pages: 5,000 resident pages of 4,096 bytes make 20,480,000 bytes.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<std::size_t>(getpagesize());
}

bool DesktopDevice::AllowsDeveloperPanel() const {
    // Decided when compiling: true only in a build with the address sanitizer.
    return __has_feature(address_sanitizer);
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    return url.starts_with("http") && Launch({"xdg-open", url});
}

void DesktopDevice::Notify(const std::string& title, const std::string& message) {
    // After "--" a title that begins with a dash is still text, not an option.
    Launch({"notify-send", "--app-name=Plomwick", "--icon=plomwick", "--", title, message});
}

}  // namespace Platform
