#pragma once

#include "data/Game.h"
#include "engine/data/Content.h"

namespace VarnikTowerDefence {

// The template of an entry of "Shots" in content/towers.json, with its trail and effects.
Template ShotTemplate(const Content& shot);
// A pooled burst of particles, over a rig if the entry names one.
Template EffectTemplate(const std::string& name, const Content& effect);

}  // namespace VarnikTowerDefence
