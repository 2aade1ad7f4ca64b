#pragma once

#include <functional>

// Answers of outside services wait here, so that they arrive in order and in a later frame. Main thread only.
namespace Platform::Replies {

void Post(std::function<void()> reply);
// Runs what was posted before this call, unless replies are held. The scene layer calls it once a frame.
void Deliver();
// Loading a scene holds replies; the game lets them go when its start-up has ended.
void Hold(bool held);
bool AreHeld();
void Clear();

}  // namespace Platform::Replies
