/*
 * Passes small requests on to the platform's services and the scene.
 */
#include "data/util/Utility.h"

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

std::string Utility::GetDeviceId() {
    return Platform::Get<Platform::Device>().Id();
}

void Utility::Vibrate() {
    Platform::Get<Platform::Device>().Vibrate();
}

void Utility::RestartScene(bool resetPreferences) {
    if (resetPreferences) {
        auto& preferences = Platform::Get<Platform::Preferences>();
        // Cleared and flushed before the reload, so the scene that comes up starts without the old
        // values.
        preferences.DeleteAll();
        preferences.Flush();
    }
    Scene::Reload();
}

}  // namespace VarnikTowerDefence
