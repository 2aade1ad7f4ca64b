#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A plain quest row for lists that aren't recycled. The quest menu uses QuestItemModel and QuestItemView instead.
struct QuestMenuItem {
    bool IsClaimed = false;
    int StageIndex = 0;
    Sprite RewardIcon;
    std::string RewardText;
};

class QuestMenuItemUI : public Component {
public:
    void Init(const QuestMenuItem& item);
    void Build() override;

    Handle<Label> StageText, RewardText;
    Handle<Image> QuestIconImage;
};

}  // namespace VarnikTowerDefence
