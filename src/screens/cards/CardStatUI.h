#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// One stat of a card, and what the next level adds to it.
class CardStatUI : public Component {
public:
    void Init(StatType statType, double statAmount, double statIncrease, bool showStatIncrease);
    void InitStr(StatType statType, const std::string& statValueStr);
    // A kind with no look of its own keeps the previous one's.
    void FillStatInfo(StatType statType);

    void Build() override;

    Handle<Image> StatIcon;
    Handle<Label> StatNameText, StatAmountText, StatIncreaseText;

private:
    std::string mPrefix, mTitle;
    Sprite mIcon;
};

}  // namespace VarnikTowerDefence
