#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// An item that was dropped on the field, where it acts by itself.
class InGameItem : public Component {
public:
    void Init(Sprite sprite);
    virtual void StartAction() {}

    void Build() override;

private:
    Handle<SpriteRenderer> mSpriteRenderer;
};

}  // namespace VarnikTowerDefence
