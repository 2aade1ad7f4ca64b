/*
 * Rebuilds the collection from the authored cards and the save, then applies unlocks, gifts,
 * upgrades and class levels to it. Init has to follow Build, which fills the card lists, and needs
 * the save manager. The inventory, the tower dictionary and the selection all point into
 * mOwnedInfos, so they are renewed together. A change is made in memory first and then passed to
 * the save, and card changes are also raised as events; towers and build choices are refreshed
 * where their managers exist.
 */
#include "progression/cards/CardManager.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameNotification.h"
#include "towers/EntityManager.h"
#include "towers/support/SupportSystemManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// The simulator has neither towers nor lands.
void RefreshTowers() {
    if (EntityManager::Instance) EntityManager::Instance->UpdateTowerMetas();
}

void RefreshBuildChoices() {
    if (MapManager::Instance) MapManager::Instance->InitTowerPointPopupInfos();
}

void Announce(CardInfo& card) {
    card.HasNotification = true;
    InGameNotification::SetNotification(InGameNotificationType::CardUnlocked, true);
}

}  // namespace

void CardManager::Init() {
    // The inventory comes first because the tower dictionary and the selection look their cards up
    // in it.
    LoadInventory();

    const CardClassData& classes = SaveLoadManager::Instance->SaveData()->CardClass;
    // A saved level below 1 counts as 1, the lowest level.
    mRangerClassLevel = std::max(classes.RangerClassLevel, 1);
    mSupportClassLevel = std::max(classes.SupportClassLevel, 1);
    mHeavyClassLevel = std::max(classes.HeavyClassLevel, 1);
    mDragonClassLevel = std::max(classes.DragonClassLevel, 1);
    mSlasherClassLevel = std::max(classes.SlasherClassLevel, 1);

    // If two tower cards share a SubClassType, emplace keeps the first one.
    mTowerCardsDict.clear();
    for (CardInfo* card : GetCards(CardType::Tower))
        mTowerCardsDict.emplace(card->BaseCard->AsTower()->SubClassType, card);
    LoadSelectedCards();
}

void CardManager::LoadInventory() {
    SaveLoadManager& save = *SaveLoadManager::Instance;
    std::map<std::string, const Card*> authored;
    const auto enter = [&](const auto& cards) {
        for (const Card& card : cards) {
            save.TryAddNewCard(card.ID, card.DefaultUnlocked);
            // This is a reference to the base part of a list element, not a copy, so the stored
            // address still leads to the whole TowerCard, DragonCard or SlasherCard that the As
            // methods cast to.
            authored.emplace(card.ID, &card);
        }
    };
    // All three lists are offered to the save before its cards are read below, so that an entry
    // added here is part of that loop.
    enter(TCards.TowerCardList);
    enter(DCards.DragonCardList);
    enter(SCards.SlasherCardList);

    // On a repeated Init, the old dictionary and selection point at destroyed infos from here
    // until they are rebuilt, so nothing may use them in between.
    mCardInventory.clear();
    mOwnedInfos.clear();
    for (const CardData& saved : save.SaveData()->Cards) {
        // A card that this version doesn't know stays in the save, for one that does.
        const auto found = authored.find(saved.Id);
        if (found == authored.end()) continue;
        // A deque leaves its elements in place when it grows at the end. In a vector, growth could
        // move them and break the pointers in mCardInventory.
        CardInfo& card = mOwnedInfos.emplace_back(CardInfo{.BaseCard = found->second,
                                                           .Unlocked = saved.Unlocked,
                                                           .Level = std::max(saved.Level, 1),
                                                           .Amount = saved.Amount});
        card.CalculateMaxCardCount();
        mCardInventory.push_back(&card);
    }
}

void CardManager::LoadSelectedCards() {
    const auto& saved = SaveLoadManager::Instance->SaveData()->SelectedCards;
    if (saved.empty()) return SetDefaultSelectedCards();
    List selected;
    // Ids without a card are dropped, and SetSelectedCards writes the shorter list back. If none
    // is left, SelectedCard falls back to the default cards.
    for (const SelectedCardData& entry : saved)
        if (CardInfo* card = GetCardByID(entry.Id)) selected.push_back(card);
    SetSelectedCards(std::move(selected));
}

void CardManager::SetSelectedCards(List selectedCards) {
    mSelectedCards = std::move(selectedCards);
    std::vector<std::string> ids;
    for (const CardInfo* card : mSelectedCards) ids.push_back(card->BaseCard->ID);
    SaveLoadManager::Instance->SetSelectedCards(ids);
}

void CardManager::SetDefaultSelectedCards() {
    mSelectedCards.clear();
    // Takes the first default card of each kind in inventory order; a kind without one is left
    // out.
    for (const CardType type : {CardType::Dragon, CardType::Slasher})
        if (const List defaults = GetDefaultUnlockedCards(type); !defaults.empty())
            mSelectedCards.push_back(defaults.front());
}

CardInfo* CardManager::CardToChange(const std::string& cardId) const {
    CardInfo* card = GetCardByID(cardId);
    if (!card) Log::Error("There is no card with the id " + cardId);
    return card;
}

void CardManager::UnlockCard(const std::string& cardId) {
    CardInfo* card = CardToChange(cardId);
    if (!card) return;
    // Set before the refresh and the event, so that both find the card unlocked.
    card->Unlocked = true;
    if (const TowerCard* tower = card->BaseCard->AsTower()) {
        RefreshBuildChoices();
        SaveLoadManager::Instance->SetNewStatEvent(StatEventType::TowerUnlock, ChestType::Wood, tower->SubClassType, 0);
    }
    Announce(*card);
    SaveLoadManager::Instance->SetUnlockCard(cardId);
    FireCardChangedEvent(CardEventType::Unlock, card);
}

void CardManager::GiveCard(const std::string& cardId, int amount) {
    CardInfo* card = CardToChange(cardId);
    if (!card) return;
    // Unlocking uses up no copy, and its event is raised while Amount is still the old one.
    if (!card->Unlocked) UnlockCard(cardId);
    card->Amount = SaturatingAdd(card->Amount, amount);
    // If the next level costs 10, a card with 7 copies that is given 3 passes, as 10 >= 10.
    if (CanUpgradeCard(card)) {
        Announce(*card);
        card->CanUpgradeNotif = true;
    }
    FireCardChangedEvent(CardEventType::GiveCard, card);
    SaveLoadManager::Instance->SetCardAmountAndLevel(cardId, card->Amount, card->Level);
}

void CardManager::UpgradeCard(const std::string& cardId) {
    CardInfo* card = CardToChange(cardId);
    if (!card) return;
    // The level rises first because the cost is looked up by the level reached: going from 3 to 4
    // takes getCardUpgradeCost(4), the same value that CanUpgradeCard tests.
    card->Level = SaturatingAdd(card->Level, 1);
    card->Amount = SaturatingSubtract(card->Amount, metaManager::current->getCardUpgradeCost(card->Level));
    // Callers have to test CanUpgradeCard beforehand: on a shortfall the level stays raised and
    // only the amount is put back to 0.
    if (card->Amount < 0) {
        Log::Error("ERROR: Card amount can't be lower than 0");
        card->Amount = 0;
    }
    if (const TowerCard* tower = card->BaseCard->AsTower()) {
        if (EntityManager::Instance) EntityManager::Instance->OnEvolveTowers(tower->SubClassType);
        RefreshTowers();
        RefreshBuildChoices();
    }
    SaveLoadManager::Instance->SetCardAmountAndLevel(cardId, card->Amount, card->Level);
    FireCardChangedEvent(CardEventType::Upgrade, card);
}

void CardManager::UpgradeTowerClassLevel(TowerClassType classType) {
    SetTowerClassLevel(classType, SaturatingAdd(GetTowerClassLevel(classType), 1));
}

void CardManager::SetTowerClassLevel(TowerClassType classType, int classLevel) {
    switch (classType) {
        case TowerClassType::Ranger: mRangerClassLevel = classLevel; break;
        case TowerClassType::Support: mSupportClassLevel = classLevel; break;
        case TowerClassType::Heavy: mHeavyClassLevel = classLevel; break;
    }
    // The field is already set, so a refresh that asks for the class level gets the new one.
    RefreshTowers();
    SaveLoadManager::Instance->SetTowerClassLevel(classType, GetTowerClassLevel(classType));
}

void CardManager::UpgradeDragonClassLevel() {
    SetDragonClassLevel(SaturatingAdd(mDragonClassLevel, 1));
}

void CardManager::SetDragonClassLevel(int classLevel) {
    mDragonClassLevel = classLevel;
    SaveLoadManager::Instance->SetDragonClassLevel(classLevel);
}

void CardManager::UpgradeSlasherClassLevel() {
    SetSlasherClassLevel(SaturatingAdd(mSlasherClassLevel, 1));
    // Belongs to the upgrade only, not to SetSlasherClassLevel, and comes last so that the new
    // level is in place.
    if (SupportSystemManager::Instance) SupportSystemManager::Instance->UpdateCurrentSlasher();
}

void CardManager::SetSlasherClassLevel(int classLevel) {
    mSlasherClassLevel = classLevel;
    SaveLoadManager::Instance->SetSlasherClassLevel(classLevel);
}

}  // namespace VarnikTowerDefence
