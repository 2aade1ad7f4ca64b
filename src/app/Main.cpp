/*
 * Runs the game in a window: installs the clock, device, display and audio, then hands over to
 * Application and the window loop.
 */
#include <future>

#include "app/Application.h"
#include "app/WindowLoop.h"
#include "engine/core/Random.h"
#include "engine/draw/Art.h"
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
        // Opening a window takes long, and shares nothing with reading the art's index.
        auto art = std::async(std::launch::async, Engine::Art::Load);
        auto& window = Install<Display>(std::make_unique<SdlWindow>("Plomwick"));
        // Waits for the loader, since Application loads the art again, and rethrows its failure.
        art.get();
        Install<Audio>(SdlAudio::Open());

        App::Application game(profile);
        App::RunWindow(
            window, [&] { return device.FrameRate(); }, [&] { game.WhileMinimised(); });
        game.Quit();
    });
    // Outside the body, so these also run after an exception, when the game itself is already
    // destroyed.
    Uninstall<Audio>();
    Uninstall<Display>();
    return result;
}
