#pragma once

#include <vector>

#include "data/Game.h"

namespace VarnikTowerDefence {

// The authored points of one row: its object's children, first to last.
class PathEditor : public Component {
public:
    // Makes a child for each point, given in the object's own units.
    explicit PathEditor(std::vector<Vec2> points) : mAuthored(std::move(points)) {}

    void Build() override {
        for (Vec2 point : mAuthored) Points.push_back(Object().AddChild("Point", point));
    }

    std::vector<Handle<GameObject>> Points;

private:
    std::vector<Vec2> mAuthored;
};

}  // namespace VarnikTowerDefence
