#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class BottomMenuButton;
class BottomMenuPage;
class CardInfo;
class GlobalItemUI;
class GlobalUpgradeUI;
class InGameNotification;
class StoreUI;
class UpgradeByGoldUI;

// The five buttons under the battle, their pages, and the effects that cover the whole screen.
class BottomMenuUI : public Component {
public:
    static inline Handle<BottomMenuUI> Instance;

    void AutoInit();
    void SetButtonUnlockStages();
    void SetUnlockButton(BottomMenuElement bme, bool unlock);
    bool IsStoreUnlocked() const;
    // The store, items or cards page is open.
    bool IsBattleCovered() const;
    // None for a value that names no button.
    BottomMenuButton* ButtonOf(BottomMenuElement element) const;
    void ShowButtons(bool show) { ButtonParent->SetActive(show); }
    void SetVillageButtonMode(bool isVillage);

    void OnStoreClick();
    void OpenStorePage(StoreScrollType scrollTo);
    void OnGlobalItemsClick();
    void OnGlobalUpgradeClick();
    void OnGlobalUpgradeOpenFromTower(TowerType tType);
    // That button never unlocks.
    void OnUpgradeByGoldClick() {}
    void OnVillageClick();
    void OnFreeChestTimerCompleted();
    void OnCardStateChanged(CardEventType eType, CardInfo* cInfo);
    void CloseLastOpenedPage(const BottomMenuPage* newPage);

    void SetEnableVignetteEffect(bool enable);
    void SetEnableAttackSpeedEffect(bool enable) { DoubleSpeedEffect->SetActive(enable); }
    void SetEnableSkipStageEffect(bool enable) { StartRoutine(StartSkipStageEffect(0.5f, enable)); }
    Routine StartSkipStageEffect(float time, bool enable);

    void SetStoreTopPosition(float topPos);
    void SetGlobalUpgradeTopPosition(float topPos);
    void SetGlobalItemUITopPosition(float topPos);

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Handle<GameObject> ButtonParent;
    Handle<Button> UpgradeByGoldUIButton, GlobalItemsUIButton, GlobalUpgradeUIButton, StoreUIButton, VillageButton;
    Handle<UpgradeByGoldUI> UpgradeByGold;
    Handle<GlobalItemUI> GlobalItem;
    Handle<GlobalUpgradeUI> GlobalUpgrade;
    Handle<StoreUI> Store;
    Handle<GameObject> VignetteEffect, DoubleSpeedEffect, SkipStageEffect;
    Handle<InGameNotification> FreeChestNotif;
    // The card page opens on these.
    CardInfo* LastNotifiedCard = nullptr;
    std::vector<CardInfo*> LastNotifiedCards;

private:
    void BuildEffects();
    // False if the button is locked. Otherwise its finger goes and any other page closes, for its own page to open.
    bool MakeWayFor(BottomMenuElement element);

    Handle<BottomMenuPage> mLastOpenedPage;
};

}  // namespace VarnikTowerDefence
