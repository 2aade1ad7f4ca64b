#include "app/Application.h"
#include "app/WindowLoop.h"
#include "engine/core/Random.h"
#include "platform/Registry.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"

using namespace Platform;

int main() {
    const int result = App::RunProgram([] {
        const Profile profile(Folders::OfUser());
        Engine::SharedRandom().Seed(Install<Clock>(std::make_unique<SystemClock>()).UtcNow());
        auto& device = Install<Device>(std::make_unique<DesktopDevice>(profile));
        auto& window = Install<Display>(std::make_unique<SdlWindow>("Plomwick"));
        Install<Audio>(SdlAudio::Open());

        App::Application game(profile);
        App::RunWindow(
            window, [&] { return device.FrameRate(); }, [&] { game.WhileMinimised(); });
        game.Quit();
    });
    Uninstall<Audio>();
    Uninstall<Display>();
    return result;
}
