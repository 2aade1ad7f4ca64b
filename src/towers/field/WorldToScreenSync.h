#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class SyncMode { Finger, BackgroundTop, BackgroundBottom };

// Pins a widget to where a point of the world is on the screen, once, as it starts.
class WorldToScreenSync : public Component {
public:
    // Aids for choosing WorldPos: the secondary button samples the point under the pointer.
    void EditorSyncUpdate();
    void SaveCoordinate() { WorldPos = WorldPosTest; }

    void OnStarted() override;

    SyncMode Mode = SyncMode::Finger;
    Vec3 WorldPos, WorldPosTest;
};

}  // namespace VarnikTowerDefence
