/*
 * Sets the interface's drag threshold once, at creation, from the screen's density.
 */
#include "data/util/AdaptiveDragThreshold.h"

#include "engine/ui/Interface.h"
#include "platform/Device.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

void AdaptiveDragThreshold::OnCreated() {
    const float scaled =
        referencePixelDrag * Platform::Get<Platform::Device>().DotsPerInch() / static_cast<float>(referenceDPI);
    // With the defaults, 320 dpi gives 32 pixels; 72 dpi would give 7, so 10 stays.
    Interface::DragThreshold = std::max(SaturatingInt(referencePixelDrag), SaturatingInt(std::nearbyint(scaled)));
}

}  // namespace VarnikTowerDefence
