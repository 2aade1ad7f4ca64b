/*
 * Rows for items that act at once, with two more reasons than gems for refusing a use: no uses
 * left in this run, or a stage that doesn't suit the item. Obstacle decides what stands in the
 * way, and both CanBeUsed and the refusal message rely on it, so the button and its explanation
 * agree. ShowPrice puts a marker in place of the price when the item is sold out or has no wave to
 * skip.
 */
#include "screens/items/ClickUseUIItem.h"

#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Image.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

namespace {

// Worked out afresh on each call, so the text, the marker and the obstacle follow the current
// stage. The call fills both waves and gold; the gold is dropped.
int WavesToSkip() {
    int waves = 0;
    double gold = 0;
    const int weakening = GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer);
    metaManager::current->calculateSkipStage(StageController::Instance->TotalLevel(), 1, weakening, waves, gold);
    return waves;
}

}  // namespace

void ClickUseUIItem::Build() {
    // Must come first: AddMarker hangs the markers beside GemIcon, which the base Build creates.
    UIItem::Build();
    SoldOutTextObject = AddMarker("SOLD OUT");
    NowaveTextObject = AddMarker("NO WAVE");
}

bool ClickUseUIItem::IsPreUsable() const {
    return mItem->ItemInfo->BaseItem->IsPreUsable;
}

void ClickUseUIItem::ResetItem() {
    if (!IsPreUsable()) return;
    ItemManager::Instance->SetPreAmount(mItem->Kind(), metaManager::current->getGoldPackAmountAfterPrestige());
    UpdateInfo();
}

std::string ClickUseUIItem::KindText() const {
    using Extensions::ToStringNotation;
    switch (mItem->Kind()) {
        case ItemType::GoldBag:
            return fmt::format("Remaining Bag: {}\nGet {} golds.", mItem->ItemInfo->PreAmount,
                               ToStringNotation(CurrencyManager::GetOfferedGoldAmount()));
        case ItemType::PrestigePass:
            return fmt::format("Get {} Orbs. ", ToStringNotation(CurrencyManager::GetPrestigeOfferOrbAmount(true)));
        case ItemType::SkipStage: return fmt::format("Skip {} waves", WavesToSkip());
        case ItemType::FastForward: return "Increase time speed";
        default: return "";
    }
}

void ClickUseUIItem::ShowPrice() {
    // isRemaining is up to date here because UpdateInfo counts the uses before it prices the item.
    const bool soldOut = IsPreUsable() && !isRemaining;
    const bool noWave = mItem->Kind() == ItemType::SkipStage && WavesToSkip() <= 0;
    ShowPriceOrFree(!soldOut && !noWave);
    SoldOutTextObject->SetActive(soldOut);
    NowaveTextObject->SetActive(noWave);
}

std::string ClickUseUIItem::Obstacle() const {
    // Pre-usable items are settled in this branch and never reach the stage checks below.
    if (IsPreUsable()) {
        if (Extensions::IsAlmostEqualOrSmaller(CurrencyManager::GetOfferedGoldAmount(), 0))
            return "There is no gold to take";
        return isRemaining ? "" : "You need to make prestige";
    }
    const int minPrestige = metaManager::current->getMinimumPrestigeStage();
    if (mItem->Kind() == ItemType::PrestigePass && StageController::Instance->StageIndex() < minPrestige)
        return fmt::format("Your stage should be more than {}", minPrestige);
    if (mItem->Kind() == ItemType::SkipStage && WavesToSkip() <= 0) return "There is no enough wave to pass!";
    return "";
}

bool ClickUseUIItem::CanBeUsed() {
    return UIItem::CanBeUsed() && Obstacle().empty();
}

void ClickUseUIItem::NegativeFeedbackButtonClicked() {
    const std::string obstacle = Obstacle();
    // With no obstacle the refusal comes from the base check, so the base class answers with its
    // gem message and the purchase popup.
    if (obstacle.empty()) return UIItem::NegativeFeedbackButtonClicked();
    PrintScreenUI::Instance->Print(obstacle);
}

void ClickUseUIItem::Use() {
    mItem->Use(gemPrice, &IconImage->Object());
}

}  // namespace VarnikTowerDefence
