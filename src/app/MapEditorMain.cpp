// Paints tile maps. They are kept under _data/MapGridData in the game's data folder.
#include "app/WindowLoop.h"
#include "devtools/editor/EditorScene.h"
#include "devtools/editor/GridProvider.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/TtfFonts.h"

namespace {

using namespace Platform;
using namespace VarnikMapEditor;

constexpr int FrameRate = 60;

// Takes one map name at most, and `map` if there is none. A leading dash is refused, so an option
// such as --help prints the usage.
void Edit(const std::vector<std::string>& words) {
    const std::string name = words.empty() ? "map" : words.front();
    if (words.size() > 1 || name.starts_with('-') || !GridProvider::IsPlainName(name))
        throw std::runtime_error("usage: plomwick-map-editor [MAP_NAME]");
    GridProvider::DataFolder = Folders::OfUser().Data;

    // Comes first as the base; the real clock, display and fonts are installed over it.
    InstallHeadless();
    Install<Clock>(std::make_unique<SystemClock>());
    auto& window = Install<Display>(std::make_unique<SdlWindow>("Plomwick map editor"));
    Install<Fonts>(std::make_unique<TtfFonts>());
    Art::Load();
    Time::Reset();
    // The name is captured by value, because the builder runs later, when the scene is loaded.
    Scene::Register("editor", [name] { BuildEditorScene(name); });
    Scene::Load("editor");
    App::RunWindow(window, [] { return FrameRate; });
}

}  // namespace

int main(int count, char** arguments) {
    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view line) {
        fmt::print(level == Platform::Log::Level::Info ? stdout : stderr, "{}\n", line);
        // Flushed line by line, so that messages appear at once even when the output is a pipe.
        std::fflush(stdout);
    });
    const int result = App::RunProgram([&] { Edit({arguments + 1, arguments + count}); });
    // Also runs after a failure. The textures have to go before the display.
    Scene::Shutdown();
    Art::ReleaseTextures();
    Uninstall<Fonts>();
    Uninstall<Display>();
    return result;
}
