/*
 * Shows the average frame rate and the memory in use, updated every frame.
 */
#include "hud/settings/Statman.h"

#include "platform/Device.h"
#include "platform/Registry.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void Statman::Build() {
    Add(Pill().Add(Row(Caption("", 22).Bind(FpsText), Caption("", 22).Bind(MemText)).Gap(24)));
}

void Statman::OnFrame() {
    // 50 frames in half a second give 100. The elapsed time starts just above zero, so the
    // division is defined on the first frame too.
    mCurrentFps = SaturatingInt(static_cast<float>(mFrameCount) / mTimeElapsed);
    mTimeElapsed += Time::RealDelta();
    if (++mFrameCount > FpsFrameInterval) {
        mFrameCount = 0;
        mTimeElapsed = mMinTimeElapsed;
    }
    // Rewrites the text only when the rounded rate differs from the last one.
    if (std::exchange(mLastFps, mCurrentFps) != mCurrentFps) FpsText->SetText(fmt::format("FPS: {}", mCurrentFps));
    MemText->SetText(
        fmt::format("MEM: {:.2f}", static_cast<float>(Platform::Get<Platform::Device>().MemoryInUse()) / 1e6f));
}

}  // namespace VarnikTowerDefence
