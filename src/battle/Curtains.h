#pragma once

#include "data/Game.h"

// What covers the screen while the world changes behind it. Each brings its own canvas, and plays when it is shown.
namespace VarnikTowerDefence {

// The flash that ends a prestige.
class WhiteCurtain : public Component {
public:
    void Build() override;
};

// Clouds that close over a conquered land, and part to show its village.
class CloudCurtain : public Component {
public:
    void Build() override;
};

}  // namespace VarnikTowerDefence
