#pragma once

#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

struct PackItem;

// One entry of a pack.
class StarterPackCardUI : public Component, public CardFace {
public:
    void Init(const PackItem& playfabItem);
    // Sends its picture to the menu button that stands for it.
    void Fly() const;
    void Build() override;

    Handle<Label> CardNameText, CardAmount;

private:
    FlyToType mFlyTo = FlyToType::Global;
    int mFlyCount = 0;
};

}  // namespace VarnikTowerDefence
