/*
 * Turns taps on the five bottom buttons into opening and closing pages, and keeps their locks,
 * hints and news up to date. Each handler that opens a page asks MakeWayFor first, which turns a
 * locked button away, closes the page recorded last and records the new one; only then does the
 * page toggle itself. Timer and card events open no page: they leave badges, fingers and flags for
 * the player's next visit.
 */
#include "hud/menu/BottomMenuUI.h"

#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/ui/Button.h"
#include "hud/InGameNotification.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/GlobalUpgradeUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "progression/cards/CardManager.h"
#include "screens/items/GlobalItemUI.h"
#include "screens/store/StoreUI.h"
#include "world/prestige/InfoPopupForPrestigeMapUnlocked.h"

namespace VarnikTowerDefence {

namespace {

using Element = BottomMenuElement;

const TutorialData& Lessons() {
    return SaveLoadManager::Instance->SaveData()->TutData;
}

}  // namespace

void BottomMenuUI::OnCreated() {
    Instance = this;
    UpgradeByGoldUIButton->OnClick.Subscribe(this, &BottomMenuUI::OnUpgradeByGoldClick);
    GlobalItemsUIButton->OnClick.Subscribe(this, &BottomMenuUI::OnGlobalItemsClick);
    GlobalUpgradeUIButton->OnClick.Subscribe(this, &BottomMenuUI::OnGlobalUpgradeClick);
    StoreUIButton->OnClick.Subscribe(this, &BottomMenuUI::OnStoreClick);
    VillageButton->OnClick.Subscribe(this, &BottomMenuUI::OnVillageClick);
    // The lock flag is true from the start, but BottomMenuButton::Build leaves both faces shown;
    // this call hides the unlocked one.
    for (const Element element : MembersOf<Element>()) ButtonOf(element)->SetLock(true);
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &BottomMenuUI::AutoInit);
}

void BottomMenuUI::OnStarted() {
    CardManager::Instance->OnCardStateChanged.Subscribe(this, &BottomMenuUI::OnCardStateChanged);
}

void BottomMenuUI::AutoInit() {
    TimedJob* freeChest = TimeManager::Instance->GetTimedJob(TimedJobType::FreeChest);
    freeChest->OnCompleted.Subscribe(this, &BottomMenuUI::OnFreeChestTimerCompleted);
    // The timer may have run out before the subscription, so a finished chest is handled at once.
    // While the store is locked, that call changes nothing.
    if (freeChest->IsCompleted()) OnFreeChestTimerCompleted();
    SetButtonUnlockStages();
    GlobalItem->Init();
}

BottomMenuButton* BottomMenuUI::ButtonOf(Element element) const {
    // The order must follow the values of BottomMenuElement, which index it, and not the order of
    // the buttons on the bar.
    const Button* buttons[] = {UpgradeByGoldUIButton, GlobalUpgradeUIButton, StoreUIButton, VillageButton,
                               GlobalItemsUIButton};
    return IsMember(element) ? buttons[static_cast<int>(element)]->Object().Get<BottomMenuButton>() : nullptr;
}

void BottomMenuUI::SetButtonUnlockStages() {
    const GamePhaseManager& phases = *GamePhaseManager::Instance;
    ButtonOf(Element::UpgradeByGold)->SetStageText(-1);
    ButtonOf(Element::GlobalItem)->SetStageText(phases.ItemStage());
    ButtonOf(Element::GlobalUpgrade)->SetStageText(phases.GlobalUpgradeStage());
    ButtonOf(Element::Store)->SetStageText(phases.StoreStage());
    ButtonOf(Element::Village)->SetStageText(metaManager::current->getMapPassStage(MapType::Prestige));
}

void BottomMenuUI::SetUnlockButton(Element bme, bool unlock) {
    BottomMenuButton* button = ButtonOf(bme);
    if (!button) return;
    if (bme == Element::Village && !Lessons().GotoVillageFirstTime) {
        if (!button->IsLocked()) InGameNotification::SetNotification(InGameNotificationType::VillageCall, true);
        InfoPopupForPrestigeMapUnlocked& popup = *InfoPopupForPrestigeMapUnlocked::Instance;
        TutorialManager::OpenWhenNoLessonWaits(popup, [&popup] { popup.Open(); });
        button->SetActiveFinger(true);
    }
    button->SetLock(!unlock);
    // Locking the button again takes the finger away too, whatever the lesson says.
    if (bme == Element::GlobalItem) button->SetActiveFinger(unlock && !Lessons().GlobalItemUI);
}

bool BottomMenuUI::IsStoreUnlocked() const {
    return !ButtonOf(Element::Store)->IsLocked();
}

bool BottomMenuUI::IsBattleCovered() const {
    return Store->IsOpened() || GlobalItem->IsOpened() || GlobalUpgrade->IsOpened();
}

void BottomMenuUI::SetVillageButtonMode(bool isVillage) {
    VillageButton->Object().SetActive(!isVillage);
}

// Closing a page resumes the battle, so one that is closed already is left alone.
void BottomMenuUI::CloseLastOpenedPage(const BottomMenuPage* newPage) {
    // A page can close through its own close button and still be recorded here, so IsOpened has to
    // decide.
    if (mLastOpenedPage && mLastOpenedPage != newPage && mLastOpenedPage->IsOpened()) mLastOpenedPage->Close();
}

bool BottomMenuUI::MakeWayFor(Element element) {
    BottomMenuButton* button = ButtonOf(element);
    if (button->IsLocked()) return false;
    button->SetActiveFinger(false);
    // The button's own page is spared even when it is open, so that the ToggleOpen that follows
    // can close it. With the cards open, a tap on Store closes the cards and opens the store; a
    // second tap closes the store.
    CloseLastOpenedPage(button->Page);
    // The village button has no page, so its tap closes the recorded page if that is open and
    // leaves none recorded.
    mLastOpenedPage = button->Page;
    return true;
}

void BottomMenuUI::OnStoreClick() {
    if (!MakeWayFor(Element::Store)) return;
    FreeChestNotif->SetNotifEnable(false);
    Store->ToggleOpen();
}

// A closed store gets its target first and then opens as if tapped, so the lock still holds. An
// open one must not be toggled, as that would close it; it scrolls for copper or gems and ignores
// other targets.
void BottomMenuUI::OpenStorePage(StoreScrollType scrollTo) {
    if (!Store->IsOpened()) {
        Store->ScrollTo = scrollTo;
        OnStoreClick();
    } else if (scrollTo == StoreScrollType::BuyCopper) {
        Store->ScrollToBuyCopper();
    } else if (scrollTo == StoreScrollType::BuyGem) {
        Store->ScrollToBuyGem();
    }
}

void BottomMenuUI::OnGlobalItemsClick() {
    if (MakeWayFor(Element::GlobalItem)) GlobalItem->ToggleOpen();
}

void BottomMenuUI::OnGlobalUpgradeClick() {
    if (MakeWayFor(Element::GlobalUpgrade)) GlobalUpgrade->ToggleOpen();
}

void BottomMenuUI::OnGlobalUpgradeOpenFromTower(TowerType tType) {
    CardInfo* card = CardManager::Instance->GetTowerCardInfo(tType);
    // The lock is tested before the card, so that nothing is printed about a tower while the cards
    // page itself is locked.
    if (!card || ButtonOf(Element::GlobalUpgrade)->IsLocked()) return;
    if (!card->Unlocked) return PrintScreenUI::Instance->Print(card->BaseCard->Name + " is Locked");
    if (MakeWayFor(Element::GlobalUpgrade)) GlobalUpgrade->OpenGlobalUpgrade(card);
}

void BottomMenuUI::OnVillageClick() {
    if (!MakeWayFor(Element::Village)) return;
    if (!Lessons().GotoVillageFirstTime) SaveLoadManager::Instance->SetGotoVillageFirstTime();
    InGameNotification::SetNotification(InGameNotificationType::VillageCall, false);
    CoreGameController::Instance->ToggleVillageMode(true, false);
    AudioManager::Instance->PlayButtonClickSfx(1);
}

void BottomMenuUI::OnFreeChestTimerCompleted() {
    if (Store->IsOpened() || !IsStoreUnlocked()) return;
    FreeChestNotif->SetNotifEnable(true);
    // This target holds for the next opening by a tap; OpenStorePage replaces it with its own.
    Store->ScrollTo = StoreScrollType::FreeChest;
}

void BottomMenuUI::OnCardStateChanged(CardEventType eType, CardInfo* cInfo) {
    const metaManager& meta = *metaManager::current;
    const Card& card = *cInfo->BaseCard;
    // Copies count towards the next level: a card at level 3 is news once its amount reaches the
    // cost of level 4. The sum stops at the largest int rather than overflowing.
    const int nextLevel = SaturatingAdd(cInfo->Level, 1);
    const bool canRise = eType == CardEventType::GiveCard && cInfo->Amount >= meta.getCardUpgradeCost(nextLevel, cInfo);
    if (eType != CardEventType::Unlock && !canRise) return;

    // The single card is the newest one, while the list keeps them all, repeats included, until
    // GlobalUpgradeUI::OpenOnNews clears both.
    LastNotifiedCard = cInfo;
    LastNotifiedCards.push_back(cInfo);
    if (!Lessons().CardUpgrade && cInfo->CanUpgradeNotif &&
        CurrencyManager::Instance->CanSpendCopper(meta.getCardUpgradeCopperCost(nextLevel, card.Rarity)))
        ButtonOf(Element::GlobalUpgrade)->SetActiveFinger(true);
    // These flags also make the cards page open on the news instead of on the tab used last.
    if (card.CType == CardType::Tower) GlobalUpgrade->HasTowerTabNotif = true;
    if (card.CType == CardType::Dragon) GlobalUpgrade->HasDragonTabNotif = true;
    if (card.CType == CardType::Slasher) GlobalUpgrade->HasSlasherTabNotif = true;
}

void BottomMenuUI::SetEnableVignetteEffect(bool enable) {
    VignetteEffect->SetActive(enable);
    ShowButtons(!enable);
}

Routine BottomMenuUI::StartSkipStageEffect(float time, bool enable) {
    // Hiding waits as long as showing does: half a second either way when called through
    // SetEnableSkipStageEffect.
    co_await GameSeconds(time);
    SkipStageEffect->SetActive(enable);
}

void BottomMenuUI::SetStoreTopPosition(float topPos) {
    if (Store->StoreViewParent) Store->StoreViewParent->Margin.Top = topPos;
}

// The margin comes on top of the TopBarHeight padding in the page's own layout, so a value of 0
// still leaves the top bar free.
void BottomMenuUI::SetGlobalUpgradeTopPosition(float topPos) {
    if (GlobalUpgrade->GlobalUpgradeViewParent) GlobalUpgrade->GlobalUpgradeViewParent->Margin.Top = topPos;
}

void BottomMenuUI::SetGlobalItemUITopPosition(float topPos) {
    if (GlobalItem->GlobalItemViewParent) GlobalItem->GlobalItemViewParent->Margin.Top = topPos;
}

}  // namespace VarnikTowerDefence
