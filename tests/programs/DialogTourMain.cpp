// Opens each general dialog in a real window, and prints where to click to answer it. window.sh does the clicking.
#include "app/WindowLoop.h"
#include "app/scenes/MainScene.h"
#include "data/AudioManager.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/TtfFonts.h"

namespace {

using namespace VarnikTowerDefence;

// AskForClick waits this long in game time before it measures a button.
constexpr float SpringSeconds = 0.6f;

// Flushed line by line because the clicker is another process: a line left in a pipe's buffer
// would keep it waiting for a point while this program waits for its click.
void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Tour : public Component {
public:
    void OnStarted() override { StartRoutine(Walk()); }

private:
    // Each dialog opens only after the button of the one before it has gone inactive, so just one
    // point at a time waits for an answer. A click that misses leaves the routine waiting for
    // good.
    Routine Walk() {
        AudioManager::Instance->PlayBackgroundMusic(BackgroundMusicType::InGame);
        InfoPopup::Instance->Open("Lanterns", "They are lit at dusk.");
        co_await AskForClick(InfoPopup::Instance->CloseButton);
        ErrorPopup::Instance->Open("Oh no", "The lantern went out.");
        co_await AskForClick(ErrorPopup::Instance->OkButton);
        // The answer is only stored here. It decides the last word printed, "done" or "refused",
        // once the other dialogs have been answered too.
        GlobalConfirmationUI::Instance->Open([this](bool accepted) { mAccepted = accepted; }, {}, "Matches",
                                             "Light it again?", "Yes", "One is left");
        co_await AskForClick(GlobalConfirmationUI::Instance->AcceptButton);
        PrintScreenUI::Instance->Print("Let there be light");
        ConfirmationPopup::Instance->Open("Done", "It burns again.");
        co_await AskForClick(ConfirmationPopup::Instance->OkButton);
        Say(mAccepted ? "done" : "refused");
    }

    // The point is in virtual pixels from the top left.
    static Routine AskForClick(Handle<Button> button) {
        // The point is measured and printed once, so a button that still moved after this wait
        // would be clicked where it no longer is.
        co_await GameSeconds(SpringSeconds);
        const Vec2 point = button->ScreenRect().Centre();
        // The rectangle's Y grows upwards, hence the subtraction: at a height of 1000, a centre at
        // Y 300 is printed as 700.
        Say(fmt::format("click {:.0f} {:.0f}", point.X, static_cast<float>(Screen::Height()) - point.Y));
        while (button->Object().IsActive()) co_await NextFrame();
    }

    bool mAccepted = false;
};

}  // namespace

int main() {
    const int result = App::RunProgram([] {
        // The headless services go in first, and the real clock, window, sound and fonts are
        // installed over them. The art loads once the window exists.
        Platform::InstallHeadless();
        Platform::Install<Platform::Clock>(std::make_unique<Platform::SystemClock>());
        auto& window = Platform::Install<Platform::Display>(std::make_unique<Platform::SdlWindow>("Dialogs"));
        Platform::Install<Platform::Audio>(Platform::SdlAudio::Open());
        Platform::Install<Platform::Fonts>(std::make_unique<Platform::TtfFonts>());
        Art::Load();
        Time::Reset();
        Scene::Register("tour", [] {
            App::AddCameras();
            App::AddDialogs();
            Scene::Add<AudioManager>("AudioManager");
            Scene::Add<Tour>("Tour");
        });
        Scene::Load("tour");
        App::RunWindow(window, [] { return 60; });
    });
    // The scene goes first, then the textures, and the services they were made with last, the
    // display after the others.
    Scene::Shutdown();
    Art::ReleaseTextures();
    Platform::Uninstall<Platform::Fonts>();
    Platform::Uninstall<Platform::Audio>();
    Platform::Uninstall<Platform::Display>();
    return result;
}
