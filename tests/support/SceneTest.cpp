/*
 * Runs the engine by hand: each step moves the headless clock a sixtieth of a second and then runs
 * one frame, and pointer input is fed just before such a step. Log lines are collected from
 * construction on, so a test can search them and the destructor can fail any test in which the
 * balance was read unchecked.
 */
#include "support/SceneTest.h"

#include "data/balance/BalanceDocument.h"

#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"

using namespace Engine;
using Kind = Platform::InputEvent::Type;

SceneTest::SceneTest() : mPlatform(Platform::InstallHeadless()) {
    Log::SetSink([this](Log::Level, std::string_view line) { mLog.emplace_back(line); });
    Scene::Shutdown();
    // A fixed seed makes random rolls repeat from run to run.
    SharedRandom().Seed(1);
}

SceneTest::~SceneTest() {
    Scene::Shutdown();
    for (const std::string& line : mLog)
        EXPECT_EQ(line.find(VarnikTowerDefence::BalanceDocument::UncheckedRead), std::string::npos) << line;
    // The sink holds `this`, so it is replaced before mLog goes.
    Log::SetSink({});
}

void SceneTest::LoadScene(std::function<void()> build) {
    Scene::Register("main", std::move(build));
    Scene::Load("main");
    Step();
}

void SceneTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        mPlatform.Time.Advance(1. / 60);
        Scene::Step();
    }
}

void SceneTest::Pass(double seconds) {
    // Whole frames only: 1.05 seconds make 63.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

void SceneTest::Away(double seconds) {
    Scene::Pause();
    // The clock jumps in one go, with no frame run in between.
    mPlatform.Time.Advance(seconds);
    Scene::Resume();
}

void SceneTest::Press(Vec2 point) {
    Input::Feed({Kind::Press, point.X, point.Y});
    Step();
}

void SceneTest::Drag(Vec2 point) {
    Input::Feed({Kind::Move, point.X, point.Y});
    Step();
}

void SceneTest::Release(Vec2 point) {
    Input::Feed({Kind::Release, point.X, point.Y});
    Step();
}

void SceneTest::Tap(Vec2 point) {
    // Press and release fall in separate frames, so a tap takes two.
    Press(point);
    Release(point);
}

void SceneTest::Tap(const Widget* widget) {
    Tap(widget->ScreenRect().Centre());
}

bool SceneTest::Logged(std::string_view text) const {
    return std::ranges::any_of(mLog, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool SceneTest::Shows(std::string_view text) {
    return std::ranges::any_of(Interface::Texts(),
                               [&](const auto& shown) { return shown.Text.find(text) != std::string::npos; });
}
