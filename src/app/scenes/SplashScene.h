#pragma once

#include "engine/Engine.h"

// Loads the main scene in the background and shows how far it is.
class splashScreen : public Engine::Component {
public:
    void Build() override;
    void OnStarted() override { StartRoutine(load()); }
    void OnFrame() override;

    Engine::Handle<Engine::Image> bar;
    std::shared_ptr<const Engine::Scene::Loading> ao;

private:
    Engine::Routine load();
};

namespace App {

void BuildSplashScene();

}  // namespace App
