/*
 * Shows one stat as an icon, a title, an amount and an optional gain. Both ways in use
 * FillStatInfo to look up the title, icon and prefix; InitStr shows ready text, while Init formats
 * numbers and adds the prefix.
 */
#include "screens/cards/CardStatUI.h"

#include "data/util/Extensions.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void CardStatUI::Build() {
    Object().Add<Widget>()->AlignX = Align::Fill;
    Add(SpringsIn(StatRow(
        Icon({}, 40).Bind(StatIcon), PaperText("", 21).Bind(StatNameText),
        Row(Caption("", 26).Bind(StatAmountText), Caption("", 24, Palette::Good).Bind(StatIncreaseText)).Gap(10))));
}

void CardStatUI::Init(StatType statType, double statAmount, double statIncrease, bool showStatIncrease) {
    // This must come first: it loads the prefix used below and resets the row. After a poison row,
    // a prestige bonus would otherwise still get "%" in place of "x".
    InitStr(statType, "");
    StatAmountText->SetText(mPrefix + Extensions::ToStringNotation(statAmount));
    // The gain has a plus sign but no prefix.
    if (showStatIncrease) StatIncreaseText->SetText("+" + Extensions::ToStringNotation(statIncrease));
    StatIncreaseText->Object().SetActive(showStatIncrease);
}

void CardStatUI::InitStr(StatType statType, const std::string& statValueStr) {
    FillStatInfo(statType);
    StatIcon->Picture = mIcon;
    StatNameText->SetText(mTitle);
    StatAmountText->SetText(statValueStr);
    StatIncreaseText->SetText("");
    // Text rows have no gain, so one left by an earlier Init is cleared and hidden.
    StatIncreaseText->Object().Hide();
}

void CardStatUI::FillStatInfo(StatType statType) {
    struct Look {
        StatType Kind;
        const char *Title, *Icon, *Prefix;
    };
    // A new kind of stat needs an entry here to get its own title and icon. The prefix goes before
    // the number.
    constexpr Look looks[] = {{StatType::BaseDamage, "CURRENT DAMAGE", "icons/stat_damage", ""},
                              {StatType::DPS, "LEVEL 1 DAMAGE", "icons/stat_damage", ""},
                              {StatType::FireRate, "FIRE RATE", "icons/stat_rate", ""},
                              {StatType::Range, "RANGE", "icons/stat_range", ""},
                              {StatType::PrestigeBonus, "PRESTIGE BONUS", "icons/stat_prestige", "x"},
                              {StatType::PoisionChance, "POISON CHANCE", "icons/stat_poison", "%"},
                              {StatType::GoldChance, "GOLD DROP CHANCE", "icons/stat_gold", "%"},
                              {StatType::FreezeChance, "FREEZE CHANCE", "icons/stat_freeze", "%"}};
    const auto* look = std::ranges::find(looks, statType, &Look::Kind);
    if (look == std::end(looks)) return;
    mTitle = look->Title;
    mIcon = look->Icon;
    mPrefix = look->Prefix;
}

}  // namespace VarnikTowerDefence
