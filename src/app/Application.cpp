/*
 * Puts the game's services into the platform registry, loads the art, checks the sounds and asks
 * for the splash scene. The registry owns the services, and the rest of the game finds them there
 * by interface. The order matters at both ends: the scene starts when everything is installed, and
 * the destructor shuts it down before it removes the services in reverse.
 */
#include "app/Application.h"

#include <fstream>

#include "app/scenes/MainScene.h"
#include "app/scenes/SplashScene.h"
#include "engine/Engine.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/SqlitePreferences.h"
#include "platform/desktop/TtfFonts.h"
#include "services/AnalyticsJournal.h"
#include "services/PretendAppStore.h"
#include "services/PretendSocialLogin.h"
#include "services/PretendVideo.h"
#include "services/ReminderSchedule.h"
#include "services/backend/BackendClient.h"

namespace App {

using namespace Platform;

namespace {

// Clips are read when they are first played, which is too late to say that one is missing.
void CheckSounds() {
    const auto require = [](const std::string& resource) {
        std::string file = Resources::Locate(resource);
        if (!std::filesystem::exists(file)) throw std::runtime_error("Can't read " + file);
        return file;
    };
    // The index has to exist as well. Names are separated by white space, so an entry `hit` asks
    // for sound/hit.ogg, and a clip's name can't contain a space.
    std::ifstream index(require("sound/index.txt"));
    for (std::string clip; index >> clip;) require("sound/" + clip + ".ogg");
}

}  // namespace

Application::Application(const Profile& profile) {
    Install<Preferences>(std::make_unique<SqlitePreferences>(profile.Paths().Data / "preferences.db"));
    Install<Http>(std::make_unique<CurlHttp>());
    Install<Analytics>(std::make_unique<Services::AnalyticsJournal>(profile.Paths().Data / "analytics.jsonl"));
    Install<Fonts>(std::make_unique<TtfFonts>());
    Install<Backend>(std::make_unique<Services::BackendClient>(Get<Device>().UserSettings().BackendServer,
                                                               profile.Paths().Data / "backend.db"));
    Install<AppStore>(std::make_unique<Services::PretendAppStore>(profile.Paths().Data / "store-purchases.json"));
    Install<RewardedVideo>(std::make_unique<Services::PretendVideo>());
    Install<SocialLogin>(std::make_unique<Services::PretendSocialLogin>(profile.Paths().Config / "social-identity"));
    // Kept as the concrete type for ShowDue. The pointer doesn't own the schedule and is valid
    // until the destructor uninstalls it.
    mReminders =
        &Install<Reminders>(std::make_unique<Services::ReminderSchedule>(profile.Paths().Data / "reminders.json"));
    // Main has already loaded the art while its window opened; for callers such as LateGame this
    // is the first load.
    Engine::Art::Load();
    CheckSounds();

    Engine::Time::Reset();
    Engine::Scene::Register("splash", BuildSplashScene);
    Engine::Scene::Register("main", BuildMainScene, {"ui", "field"});
    Engine::Scene::Load("splash");
}

// Textures are released here while the display still exists, so the caller may uninstall the
// display only after this.
Application::~Application() {
    Engine::Scene::Shutdown();
    Engine::Art::ReleaseTextures();
    Uninstall<Reminders>();
    Uninstall<SocialLogin>();
    Uninstall<RewardedVideo>();
    Uninstall<AppStore>();
    Uninstall<Backend>();
    Uninstall<Fonts>();
    Uninstall<Analytics>();
    Uninstall<Http>();
    Uninstall<Preferences>();
}

void Application::WhileMinimised() {
    mReminders->ShowDue();
}

// The flush comes second, so that it includes what the scene stores on quitting. The scene's
// objects live on until the destructor, which LateGame relies on to edit the save.
void Application::Quit() {
    Engine::Scene::Quit();
    Get<Preferences>().Flush();
}

}  // namespace App
