#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Headless.h"

// An empty scene on a headless platform, with a clock that the test turns.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    // Replaces the scene with what `build` makes, and runs its hooks up to the started ones.
    void LoadScene(std::function<void()> build);
    void Step(int frames = 1);
    // At 60 frames a second.
    void Pass(double seconds);
    // Minimised for that long.
    void Away(double seconds);
    // Screen points, from the bottom left.
    void Press(Engine::Vec2 point);
    void Drag(Engine::Vec2 point);
    void Release(Engine::Vec2 point);
    void Tap(Engine::Vec2 point);
    void Tap(const Engine::Widget* widget);
    // Whether a line of the log, or a visible label, contains the text.
    bool Logged(std::string_view text) const;
    static bool Shows(std::string_view text);

    Platform::Headless mPlatform;
    std::vector<std::string> mLog;
};
