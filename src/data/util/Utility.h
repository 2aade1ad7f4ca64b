#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

namespace Utility {

// A secret: never log or show it.
std::string GetDeviceId();
// Loads the scene again at the end of the frame; with `resetPreferences`, as on a new device.
void RestartScene(bool resetPreferences);
void Vibrate();

}  // namespace Utility

namespace Handy {

template <class T>
T* FindInParents(const GameObject* object) {
    return object ? object->GetInParents<T>() : nullptr;
}

}  // namespace Handy

namespace Logman {

void Log(const auto& value) {
    Engine::Log::Info(fmt::to_string(value));
}
void LogWarning(const auto& value) {
    Engine::Log::Warning(fmt::to_string(value));
}
void LogError(const auto& value) {
    Engine::Log::Error(fmt::to_string(value));
}

}  // namespace Logman

}  // namespace VarnikTowerDefence
