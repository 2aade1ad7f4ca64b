#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

BOOST_DEFINE_ENUM_CLASS(CameraType, Bottom, Main, UI, Front)

// Gives a canvas that has no camera the one with the tag of that type.
class CameraFinder : public Component {
public:
    explicit CameraFinder(CameraType camType) : CamType(camType) {}
    void OnCreated() override;

    CameraType CamType;

private:
    Handle<Canvas> mCanvas;
};

}  // namespace VarnikTowerDefence
