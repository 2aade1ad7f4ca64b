/*
 * Turns one entry of a pack into a tile with a picture, a name and an amount. Init also stores how
 * many pictures Fly will send and where to, so it has to run first. An entry that can't be shown
 * leaves a blank tile, which doesn't fly because its count stays zero.
 */
#include "screens/store/StarterPackCardUI.h"

#include "data/TowerVisualManager.h"
#include "data/util/Extensions.h"
#include "hud/flights/FlyingManager.h"
#include "online/purchases/PlayfabPack.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// Gold amounts don't set the number of flying pictures; each gold tile sends ten.
constexpr int FlyingGoldCount = 10;
}

void StarterPackCardUI::Build() {
    Add(BuildFace(CaptionParagraph("", 18).Bind(CardNameText), 132)
            .Add(Tag("", 22).Bind(CardAmount).Float(Align::Center, Align::End).Shift(0, 50)));
}

void StarterPackCardUI::Init(const PackItem& playfabItem) {
    // The one place that sets the fly count, so a return before it leaves the tile out of the
    // flight.
    const auto label = [this](const std::string& name, const std::string& amount, int flyCount) {
        CardNameText->SetText(name);
        CardAmount->SetText(amount);
        mFlyCount = flyCount;
    };
    // The blank face comes first, as the early returns below rely on it.
    ShowFace({}, RarityType::Common);
    if (playfabItem.ItemType == PackItemType::Card) {
        // The cast isn't checked at run time, so ItemType must match the entry's real type in each
        // branch.
        const auto& entry = static_cast<const CardPackItem&>(playfabItem);
        if (!entry.Info()) return;
        const Card& card = *entry.Info()->BaseCard;
        ShowFace(card.Icon, card.Rarity);
        label(card.ShortName, fmt::format("x{}", entry.Amount), entry.Amount);
    } else if (playfabItem.ItemType == PackItemType::Item) {
        const auto& entry = static_cast<const ItemPackItem&>(playfabItem);
        if (!entry.Info()) return;
        MainIcon->Picture = entry.Info()->BaseItem->CardIcon;
        label(entry.Info()->BaseItem->Name, fmt::format("x{}", entry.Amount), entry.Amount);
        // Cards and currencies keep the default target.
        mFlyTo = FlyToType::Item;
    } else {
        const auto& entry = static_cast<const CurrencyPackItem&>(playfabItem);
        if (entry.CType == CurrencyType::Prestige) return;
        MainIcon->Picture = TowerVisualManager::Instance->GetCurrencyIcon(entry.CType)->CurrencyIcon;
        if (entry.CType == CurrencyType::Gold)
            return label("Gold", Extensions::ToStringNotation(entry.GoldAmount), FlyingGoldCount);
        // Gold and prestige have returned by now, so whatever isn't gems is read as copper.
        const int amount = entry.CType == CurrencyType::Gem ? entry.GemAmount : entry.CopperAmount;
        label(NameOf(entry.CType), Extensions::ToStringNotation(amount), amount);
    }
}

void StarterPackCardUI::Fly() const {
    if (mFlyCount > 0)
        FlyingManager::Instance->FlyCardPreset(mFlyTo, mFlyCount, MainIcon->Picture, Object().Position());
}

}  // namespace VarnikTowerDefence
