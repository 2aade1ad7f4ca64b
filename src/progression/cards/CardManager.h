#pragma once

#include <deque>
#include <map>
#include "progression/cards/CardInfo.h"

namespace VarnikTowerDefence {

// The card collection and the five class levels. It is rebuilt from the save in every scene, and also runs without a
// battle. Lists are in the save's order; a lookup that finds nothing gives none, and its level counts as 1.
class CardManager : public Component {
public:
    using List = std::vector<CardInfo*>;

    static inline Handle<CardManager> Instance;

    void Init();

    List GetCards(CardType cType) const;
    CardInfo* GetCardByID(std::string_view cardId) const;
    CardInfo* GetTowerCardInfo(TowerType tType) const;
    List GetTowerCardInfosFromClassType(TowerClassType tClassType) const;
    CardInfo* GetDragonCardInfo(DragonType dragonType) const;
    CardInfo* GetSlasherCardInfo(SlasherType slasherType) const;
    List GetUnlockedCards(CardType cType) const;
    List GetTowerCardsGroupedByClass() const;
    List GetAllUnlockedCards() const;
    List GetDefaultUnlockedCards(CardType cType) const;
    // These three leave out cards that have all the copies they can ever use.
    List GetCardsByRarity(RarityType rType, bool unlockedOnly) const;
    List GetTowerCardsByRarity(RarityType rType, bool unlockedOnly) const;
    List GetOtherCardsByRarity(RarityType rType, bool unlockedOnly) const;

    Color GetRarityColor(RarityType rarity) const;
    static FireRateType GetFireRateType(float fireRate);
    static RangeType GetRangeType(float range);

    int GetTowerCardLevel(TowerType tType) const;
    int GetDragonCardLevel(DragonType dragonType) const;
    int GetSlasherCardLevel(SlasherType slasherType) const;
    // Looks at the copies only, not at copper or the highest level.
    static bool CanUpgradeCard(const CardInfo* cardInfo);
    bool CanUpgradeTowerCard(TowerType towerType) const { return CanUpgradeCard(GetTowerCardInfo(towerType)); }

    // An unknown id is logged and changes nothing.
    void UnlockCard(const std::string& cardId);
    void GiveCard(const std::string& cardId, int amount);
    // Takes the copies; the copper is the caller's to take.
    void UpgradeCard(const std::string& cardId);
    void FireCardChangedEvent(CardEventType eType, CardInfo* cInfo) const { OnCardStateChanged.Raise(eType, cInfo); }

    // The dragon and the slasher of this run.
    CardInfo* GetSelectedDragonCard() const { return SelectedCard(CardType::Dragon); }
    CardInfo* GetSelectedSlasherCard() const { return SelectedCard(CardType::Slasher); }
    void SetSelectedCards(List selectedCards);
    // Isn't saved.
    void SetDefaultSelectedCards();

    TowerClassType GetTowerClassFromTowerType(TowerType tType) const;
    int GetTowerClassLevel(TowerType tType) const { return GetTowerClassLevel(GetTowerClassFromTowerType(tType)); }
    int GetTowerClassLevel(TowerClassType classType) const;
    int GetDragonClassLevel() const { return mDragonClassLevel; }
    int GetSlasherClassLevel() const { return mSlasherClassLevel; }
    double GetDragonClassOrbBonus() const;
    double GetSlasherClassDamageBonus() const;
    void UpgradeTowerClassLevel(TowerClassType classType);
    void SetTowerClassLevel(TowerClassType classType, int classLevel);
    void UpgradeDragonClassLevel();
    void SetDragonClassLevel(int classLevel);
    void UpgradeSlasherClassLevel();
    void SetSlasherClassLevel(int classLevel);

    // Reads content/cards.json.
    void Build() override;
    void OnCreated() override { Instance = this; }

    CardDefaults CDefaults;
    TowerCards TCards;
    DragonCards DCards;
    SlasherCards SCards;
    Event<CardEventType, CardInfo*> OnCardStateChanged;

private:
    void LoadInventory();
    void LoadSelectedCards();
    CardInfo* SelectedCard(CardType cType) const;
    CardInfo* CardToChange(const std::string& cardId) const;

    std::deque<CardInfo> mOwnedInfos;
    List mCardInventory, mSelectedCards;
    std::map<TowerType, CardInfo*> mTowerCardsDict;
    int mRangerClassLevel = 1, mSupportClassLevel = 1, mHeavyClassLevel = 1;
    int mDragonClassLevel = 1, mSlasherClassLevel = 1;
};

}  // namespace VarnikTowerDefence
