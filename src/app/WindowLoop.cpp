/*
 * Drives a scene in a window, one frame per pass: input, pause checks, step, draw, present, then
 * sleep for the rest of the frame. While the scene is paused a pass ends early, and the wait
 * inside Poll sets the pace.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/draw/Painter.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "platform/Registry.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"

namespace App {
namespace {

using namespace Engine;
using Steady = std::chrono::steady_clock;

constexpr int MinimisedPollMilliseconds = 1000;
constexpr double ShortestSleepSeconds = 1;
// A frame is let go this much before its time, so that a display that paces us to the same rate isn't missed.
constexpr std::chrono::microseconds PacingSlack{500};

// Called on every pass, but acts only on a change. Audio other than SdlAudio is left alone.
void SetMinimised(bool minimised) {
    if (minimised == Scene::IsPaused()) return;
    if (auto* audio = dynamic_cast<Platform::SdlAudio*>(&Platform::Get<Platform::Audio>()))
        audio->SetSuspended(minimised);
    minimised ? Scene::Pause() : Scene::Resume();
}

}  // namespace

void RunWindow(Platform::SdlWindow& window, const std::function<int()>& frameRate,
               const std::function<void()>& whileMinimised) {
    double slept = Platform::SystemClock::SecondsAsleep();
    while (!window.IsClosing()) {
        // Asked anew for each frame, so a changed rate applies at once. At 60 a frame gets 16,666
        // - 500 = 16,166 microseconds; a rate of 0 counts as 1.
        const auto frameEnd =
            Steady::now() + std::chrono::microseconds(1'000'000 / std::max(frameRate(), 1)) - PacingSlack;
        window.Poll(Input::Feed, window.IsMinimised() ? MinimisedPollMilliseconds : 0);
        // The counter is a running total: going from 12 to 42 means 30 seconds asleep since the
        // last pass.
        const double sleptBefore = std::exchange(slept, Platform::SystemClock::SecondsAsleep());
        if (slept - sleptBefore > ShortestSleepSeconds && !Scene::IsPaused()) {
            Scene::Pause(false);
            Scene::Resume();
        }
        SetMinimised(window.IsMinimised());
        if (Scene::IsPaused()) {
            if (whileMinimised) whileMinimised();
            continue;
        }
        Scene::Step();
        DrawScene();
        window.Present();
        std::this_thread::sleep_until(frameEnd);
    }
}

}  // namespace App
