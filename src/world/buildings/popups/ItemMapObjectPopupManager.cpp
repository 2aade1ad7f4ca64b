/*
 * Shows the workshop in one of three states: nothing chosen, an item in the making, or an item to
 * collect. Init picks the state from CraftingItem and remainingTime, and ShowState applies it by
 * leaving one button visible. The workshop itself does the work behind the buttons; the popup
 * passes the taps on and then redraws or closes.
 */
#include "world/buildings/popups/ItemMapObjectPopupManager.h"
#include "data/time/TimedJob.h"
#include "progression/items/ItemManager.h"
#include "theme/Theme.h"
#include "world/buildings/ItemMapObject.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// Both pointers are followed unchecked, so the kind must be one that ItemManager knows. Init deals
// with None before any call gets here.
const Item& ItemOf(ItemType kind) {
    return *ItemManager::Instance->GetItem(kind)->BaseItem;
}

}  // namespace

void ItemMapObjectPopupManager::Build() {
    Handle<Image> picture;
    AddFrame(
        Column(Showcase(picture), PaperText("", 26).Bind(mRunLength),
               Inset().FillX().Height(144).Flowing(Flow::Row).Gap(16).Add(
                   Icon({}, 96).Bind(mProduct),
                   Column(Paragraph("", 24).Bind(ItemProcessingText).FillX(), Countdown().Bind(Timer)).Gap(4).Grow()),
               Row(UpgradeControls("icons/gem"),
                   RunControls().Add(
                       TextButton("Choose", Tone::Neutral).Named("ChooseItem").Bind(CraftItemButton).MinSize(250, 100)))
                   .Gap(20)));
    TitleText->SetText("Workshop");
    picture->Picture = "buildings/ItemProduct";
}

void ItemMapObjectPopupManager::OnCreated() {
    ProducerPopupManager::OnCreated();
    CraftItemButton->OnClick.Subscribe(this, &ItemMapObjectPopupManager::CraftItemButtonAction);
}

void ItemMapObjectPopupManager::Init(ItemMapObject* workshop) {
    // Set first, because ActivateCollectButton and TimerTextUpdate below do nothing without it.
    ItemMapObj = workshop;
    UpgradeTextUpdate(ItemMapObject::PriceForLevel(workshop->CurrentLevel));
    UpdateUpgradeButton(workshop);
    UpdateLevelText(workshop->CurrentLevel);
    mRunLength->SetText("Crafting time: " + TimedJob::ClockText(workshop->RunSeconds()));
    // The order matters: None has no item to show. With an item set, 40 seconds left shows the
    // timer and 0 shows the collect button.
    if (workshop->CraftingItem == ItemType::None)
        ActivateCraftingButton();
    else if (workshop->remainingTime > 0)
        ActivateTimerWithInstantCollect(workshop->CraftingItem);
    else
        ActivateCollectButton(workshop->CraftingItem);
    TimerTextUpdate();
}

void ItemMapObjectPopupManager::Closing() {
    if (ItemMapObj) ItemMapObj->PopupClose();
}

void ItemMapObjectPopupManager::UpdateUpgradeButton(MapObject* mapObject) {
    // The cast yields null for another kind of building and for a null pointer, and the controls
    // then stay as they are.
    if (const auto* workshop = dynamic_cast<ItemMapObject*>(mapObject))
        ShowUpgradeControls(workshop->CanUpgrade(),
                            ItemMapObject::CanAfford(ItemMapObject::PriceForLevel(workshop->CurrentLevel)));
}

void ItemMapObjectPopupManager::OnGemChanged() {
    // Gems pay for upgrades and for finishing early, so both the upgrade button and the price by
    // the timer are refreshed.
    UpdateUpgradeButton(ItemMapObj);
    TimerTextUpdate();
}

void ItemMapObjectPopupManager::ShowState(const Button* action, Sprite product, std::string text) {
    for (const Button* button : {CraftItemButton, InstantCollectButton, CollectButton})
        button->Object().SetActive(button == action);
    // The countdown goes with the instant-collect button, since only a running craft has time
    // left.
    Timer->SetActive(action == InstantCollectButton);
    mProduct->Picture = product;
    ItemProcessingText->SetText(std::move(text));
}

void ItemMapObjectPopupManager::ActivateCraftingButton() {
    ShowState(CraftItemButton, "icons/items", "Choose to produce");
}

void ItemMapObjectPopupManager::ActivateTimerWithInstantCollect(ItemType kind) {
    ShowState(InstantCollectButton, ItemOf(kind).CardIcon, ItemOf(kind).Name + " item crafting progress...");
}

void ItemMapObjectPopupManager::ActivateCollectButton(ItemType kind) {
    if (!ItemMapObj) return;
    ShowState(CollectButton, ItemOf(kind).CardIcon, "Collect " + ItemOf(kind).Name + " item.");
    // The button shows even when the workshop cannot give its reward yet, but does not react then.
    CollectButton->SetInteractable(ItemMapObj->IsRewardCanGive());
}

void ItemMapObjectPopupManager::TimerTextUpdate() {
    if (ItemMapObj) ShowTime(ItemMapObj->GetRemainingTimeStr(), ItemMapObj->GetNeededTimePrice());
}

void ItemMapObjectPopupManager::Upgrade() {
    if (!ItemMapObj) return Log::Error("No MineMap Object linked");
    ItemMapObj->Upgrade();
    // A new level can change price and crafting time, so the whole popup is filled again.
    Init(ItemMapObj);
}

void ItemMapObjectPopupManager::Collect() {
    ItemMapObj->Collect();
    ClosePopup();
}

void ItemMapObjectPopupManager::InstantCollect() {
    // The popup stays open after a paid finish and offers the item for collecting; a refusal
    // leaves the timer state as it was.
    if (ItemMapObj->CollectInstant()) ActivateCollectButton(ItemMapObj->CraftingItem);
}

void ItemMapObjectPopupManager::CraftItemButtonAction() {
    ItemMapObj->CraftButtonAction();
    ClosePopup();
}

}  // namespace VarnikTowerDefence
