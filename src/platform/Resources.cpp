#include "platform/Resources.h"

#include "platform/Files.h"

namespace Platform::Resources {
namespace {

namespace fs = std::filesystem;

// A build folder has a `data` folder beside its programs; an installed game has share/plomwick.
fs::path FindRoot() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return fs::exists(programs / "data", ignored) ? programs / "data" : programs.parent_path() / "share/plomwick";
}

}  // namespace

std::string Locate(const std::string& path) {
    static const fs::path root = FindRoot();
    return root / path;
}

std::optional<std::string> ReadText(const std::string& path) {
    return Files::Read(Locate(path));
}

}  // namespace Platform::Resources
