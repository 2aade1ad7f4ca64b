#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The points from which a skill's shots come: the children of its object's first child.
class GlobalSkillHelper : public Component {
public:
    static inline Handle<GlobalSkillHelper> Instance;

    // Never the last of several.
    GameObject* GetRandomAttckTransform() const {
        return AttackTransforms[SharedRandom().Range(0, static_cast<int>(AttackTransforms.size()) - 1)];
    }

    void OnCreated() override { Instance = this; }
    void OnStarted() override {
        for (GameObject* point : Object().Child(0)->Children()) AttackTransforms.emplace_back(point);
    }

    std::vector<Handle<GameObject>> AttackTransforms;
};

}  // namespace VarnikTowerDefence
