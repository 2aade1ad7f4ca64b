#pragma once

#include "progression/cards/CardInfo.h"

namespace VarnikTowerDefence {

class CardStatUI;

// The stat rows of a card at its present level, as the children of its object.
class CardStatList : public Component {
public:
    // What a new tower of that type deals at a card level.
    using LevelOneDamage = std::function<double(TowerType, int)>;

    void Fill(const CardInfo& card, bool showIncrease, const LevelOneDamage& levelOneDamage);
    void Clear() { Object().DestroyChildren(); }

    Template CardStatPrefab;

private:
    void TowerCardStatFill(const TowerCard& card, const LevelOneDamage& levelOneDamage);
    void DragonCardStatFill(const DragonCard& card);
    void SlasherCardStatFill(const SlasherCard& card);
    void AddGrowingStat(StatType type, const std::function<double(int)>& atLevel);
    CardStatUI& AddRow();
    void Build() override;

    int mLevel = 1;
    bool mShowsIncrease = false;
};

}  // namespace VarnikTowerDefence
