/*
 * Presents one piece of a chest's content and later sends its pictures flying to their target.
 * Init() picks the display by content type: a card gets its face and a count of copies, while
 * currencies and items share a plain picture. The rarity then selects the entrance animation, and
 * for cards a routine counts the new copies up on the progress bar. Nothing is granted here; the
 * amounts are only shown.
 */
#include "screens/chests/ChestCardUI.h"

#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/flights/FlyingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemInfo.h"

namespace VarnikTowerDefence {

namespace {
constexpr int MaxFlyingIcons = 10;
constexpr float BoggleScale = 1.125f, BoggleSeconds = 0.2f;
constexpr const char* BoggleKey = "Boggle";
}  // namespace

void ChestCardUI::Init(std::shared_ptr<ChestContent> chestContent) {
    mChestContent = std::move(chestContent);
    InitFromChestContent();
}

void ChestCardUI::ComeFrom(Vec2 source) {
    mSource = source;
}

void ChestCardUI::InitFromChestContent() {
    // The content type decides which class the content is cast to without a check, so the two must
    // always agree.
    switch (mChestContent->ContentType) {
        case ChestContentType::Card: return ShowCard(static_cast<const ChestCard&>(*mChestContent));
        case ChestContentType::Currency: return ShowCurrency(static_cast<const ChestCurrency&>(*mChestContent));
        case ChestContentType::Item: {
            const auto& item = static_cast<const ChestItem&>(*mChestContent);
            return ShowPlain(item.Info->BaseItem->CardIcon, item.Info->BaseItem->Name, fmt::format("x{}", item.Amount));
        }
    }
}

void ChestCardUI::ShowCard(const ChestCard& card) {
    const Card& base = *card.Info->BaseCard;
    ShowFace(base);
    ShowName(base.ShortName, base.CType == CardType::Tower);
    CardAmount->SetText(fmt::format("x{}", card.Amount));
    SetCardAnimation(base.Rarity);
    // Only cards are counted towards an upgrade; currencies and items never show the progress bar.
    StartRoutine(CardUpgradeGizmoRoutine(card.Info, card.Amount));
}

void ChestCardUI::ShowCurrency(const ChestCurrency& currency) {
    using Extensions::ToStringNotation;
    switch (currency.CurrencyT) {
        case CurrencyType::Copper: return ShowPlain(CopperSprite, "Copper", ToStringNotation(currency.CopperAmount));
        case CurrencyType::Gem: return ShowPlain(GemSprite, "Gem", ToStringNotation(currency.GemAmount));
        case CurrencyType::Gold: return ShowPlain(GoldSprite, "Gold", ToStringNotation(currency.GoldAmount));
        default: return ShowPlain({}, "", "");
    }
}

void ChestCardUI::ShowPlain(Sprite picture, const std::string& name, const std::string& amount) {
    ShowFace(picture, RarityType::Common);
    // An icon, unlike a portrait, has no margin of its own.
    MainIcon->Margin = {12, 4, 12, 20};
    ShowName(name, false);
    CardAmount->SetText(amount);
    SetCardAnimation(RarityType::Common);
}

// Towers have a label of their own, and exactly one of the two is active at a time.
void ChestCardUI::ShowName(const std::string& name, bool isTower) {
    (isTower ? CardNameText_Tower : CardNameText_Other)->SetText(name);
    CardNameText_Tower->Object().SetActive(isTower);
    CardNameText_Other->Object().SetActive(!isTower);
}

void ChestCardUI::SetCardAnimation(RarityType rarity) {
    // This relies on the order of the rarities: below Rare is common, from Elite on is epic, and
    // whatever lies between is rare. Exactly one flag is therefore true, and one entrance plays.
    const bool common = rarity < RarityType::Rare, epic = rarity >= RarityType::Elite;
    CardAnimator->SetBool("isCommon", common);
    CardAnimator->SetBool("isRare", !common && !epic);
    CardAnimator->SetBool("isEpic", epic);
    mHalo->SetActive(!common);
    mHalo->Get<Image>()->Tint = CardManager::Instance->GetRarityColor(rarity);
}

// The card has this chest's copies already.
Routine ChestCardUI::CardUpgradeGizmoRoutine(const CardInfo* ci, int amount) {
    co_await GameSeconds(0.5f);
    UpgradeGizmo->Show();
    const int needed = metaManager::current->getCardUpgradeCost(SaturatingAdd(ci->Level, 1), ci);
    // Counting starts from what the player had before the chest: with 12 copies now, 5 of them
    // new, it begins at 7.
    int count = SaturatingSubtract(ci->Amount, amount);
    ShowCopies(*LevelProgressBar, *LevelProgressText, count, needed);
    co_await GameSeconds(0.25f);
    // The loop shows 7 to 11 in that example; the 12 comes from the call after it, which also
    // covers an amount of 0.
    for (; count < ci->Amount; ++count) {
        ShowCopies(*LevelProgressBar, *LevelProgressText, count, needed);
        // A step lasts 0.1 seconds and the tween 0.2, so each new copy restarts the swelling
        // before it has died down.
        BoggleAnim();
        co_await GameSeconds(0.1f);
    }
    // The tween has to stop first, or it would go on overwriting the scale that the next line
    // resets.
    StopTween(BoggleKey);
    UpgradeGizmo->SetScale(1);
    ShowCopies(*LevelProgressBar, *LevelProgressText, ci->Amount, needed);
    UpgradeReadyIcon->SetActive(ci->Amount >= needed);
}

void ChestCardUI::BoggleAnim() {
    Tween(BoggleKey, BoggleScale, 1, BoggleSeconds, Ease::Linear,
          [this](float scale) { UpgradeGizmo->SetScale(scale); });
}

void ChestCardUI::Fly() {
    FlyingManager& flights = *FlyingManager::Instance;
    // At least one picture flies and at most ten: 250 gives 10, 3 gives 3 and 0 gives 1. The
    // number is also kept for FlyCardAmount().
    const auto iconsFor = [this](int amount) { return mFlyCardAmount = std::clamp(amount, 1, MaxFlyingIcons); };
    const auto flyPictures = [&](FlyToType target, int amount) {
        flights.FlyCardPreset(target, iconsFor(amount), MainIcon->Picture, Object().Position());
    };
    if (mChestContent->ContentType == ChestContentType::Card)
        return flyPictures(FlyToType::Chest, static_cast<const ChestCard&>(*mChestContent).Amount);
    if (mChestContent->ContentType == ChestContentType::Item)
        return flyPictures(FlyToType::Item, static_cast<const ChestItem&>(*mChestContent).Amount);

    const auto& currency = static_cast<const ChestCurrency&>(*mChestContent);
    const bool gems = currency.CurrencyT == CurrencyType::Gem;
    // Gold and other currencies send nothing from here and leave the count at 1; copper and gems
    // replace it through iconsFor().
    mFlyCardAmount = 1;
    if (gems || currency.CurrencyT == CurrencyType::Copper)
        flights.FlyCoinPreset(FlyToType::Chest, FlyAnimType::Direct, currency.CurrencyT,
                              iconsFor(gems ? currency.GemAmount : currency.CopperAmount), &Object());
}

}  // namespace VarnikTowerDefence
