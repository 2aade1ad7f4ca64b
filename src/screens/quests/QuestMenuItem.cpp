/*
 * Builds a row of icon, reward text and stage number, which Init fills from an item. Build has to
 * come first, as it binds them.
 */
#include "screens/quests/QuestMenuItem.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void QuestMenuItemUI::Build() {
    Add(StatRow(Icon({}, 64).Bind(QuestIconImage), PaperText().Bind(RewardText), Caption().Bind(StageText)));
}

void QuestMenuItemUI::Init(const QuestMenuItem& item) {
    StageText->SetText(fmt::to_string(item.StageIndex));
    RewardText->SetText(item.RewardText);
    QuestIconImage->Picture = item.RewardIcon;
}

}  // namespace VarnikTowerDefence
