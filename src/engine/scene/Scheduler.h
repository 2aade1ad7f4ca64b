#pragma once

// The steps of a frame that run routines, timed calls and tweens. Only the scene layer uses them.
namespace Engine::Scheduler {

void RunTimedCalls();
void RunTweens();
void RunRoutines();
void RunEndOfFrameRoutines();
// Frees whatever has ended, was stopped, or has lost its owner.
void Sweep();

}  // namespace Engine::Scheduler
