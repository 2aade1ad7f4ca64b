/*
 * Shows a class stone: its picture, up to three cards it strengthens, and its damage now and after
 * an upgrade. Init links the stone first, since FillImages, ChangeTitle and GetDamage all read it
 * through the member without a check. It then picks one of two layouts, now and next with an
 * arrow, or a single value at the highest level. Upgrade changes the stone and runs Init again,
 * which also moves the popup from the first layout to the second when the last level is reached.
 */
#include "world/buildings/popups/PrestigeMapObjectPopupManager.h"
#include "data/TowerVisualManager.h"
#include "progression/cards/CardManager.h"
#include "theme/Theme.h"
#include "world/buildings/PrestigeMapObject.h"

namespace VarnikTowerDefence {

using namespace Theme;
using enum OtherPrestigeClassType;

void PrestigeMapObjectPopupManager::Build() {
    const Node cards = Row().Gap(14);
    for (Handle<Image>& slot : Slots)
        cards.Add(Panel(Tone::Dark).Pad(10, 8, 10, 16).Add(Picture().Size(108, 117).Bind(slot)));
    AddFrame(Column(Showcase(mStone), Paragraph().Bind(PrestigeText), cards,
                    Inset().FillX().Flowing(Flow::Row).Gap(20).Add(
                        Caption("", 34).Bind(UpgradeInfoText1), Icon("icons/arrow_right", 44).Bind(ArrowIcon),
                        Caption("", 34, Palette::Good).Bind(UpgradeInfoText2),
                        Caption("", 34, Palette::Gold).Bind(UpgradeInfoText3)),
                    UpgradeControls("icons/orb")));
}

void PrestigeMapObjectPopupManager::Init(PrestigeMapObject* stone) {
    prestigeMapObj = stone;
    FillImages();
    ChangeTitle();
    ShowLevel(stone->CurrentLevel);
    // The overload decides the layout: three arguments show cost, present and next damage, and one
    // argument shows the present damage alone. The next level is asked for only when there is one.
    stone->CanUpgrade() ? UpgradeTextUpdate(stone->GetCost(), GetDamage(0), GetDamage(1))
                        : UpgradeTextUpdate(GetDamage(0));
    UpdateUpgradeButton(stone);
}

// Tells the stone that its popup is going away. Nothing happens if no stone was ever linked.
void PrestigeMapObjectPopupManager::Closing() {
    if (prestigeMapObj) prestigeMapObj->PopupClose();
}

void PrestigeMapObjectPopupManager::UpdateUpgradeButton(MapObject* mapObject) {
    // The cast gives null for a building of another kind, and the controls then stay as they are.
    if (const auto* stone = dynamic_cast<PrestigeMapObject*>(mapObject))
        ShowUpgradeControls(stone->CanUpgrade(), stone->CanSpendOrb());
}

void PrestigeMapObjectPopupManager::Upgrade() {
    if (!prestigeMapObj) return;
    prestigeMapObj->Upgrade();
    Init(prestigeMapObj);
}

void PrestigeMapObjectPopupManager::FillImages() {
    const PrestigeMapObject& stone = *prestigeMapObj;
    mStone->Picture = TowerVisualManager::Instance->GetMapObjectSprite(stone.CurrentMapObjectType);
    // Stays empty if no case below matches, and the slots then keep their pictures. If several
    // matched, the last would win.
    std::vector<CardInfo*> cards;
    if (stone.IsTowerClass) cards = CardManager::Instance->GetTowerCardInfosFromClassType(stone.towerClassType);
    if (stone.Raises(Dragon)) cards = CardManager::Instance->GetCards(CardType::Dragon);
    if (stone.Raises(Slasher)) cards = CardManager::Instance->GetCards(CardType::Slasher);
    // Bounded by both sizes: five cards fill the three slots and the last two are left out.
    for (std::size_t index = 0; index < std::min(cards.size(), Slots.size()); ++index)
        Slots[index]->Picture = cards[index]->BaseCard->Icon;
}

void PrestigeMapObjectPopupManager::ChangeTitle() {
    const PrestigeMapObject& stone = *prestigeMapObj;
    // A stone that raises None keeps the title and description already on screen.
    if (stone.Raises(None)) return;
    // The tower class is asked first, then Dragon, and whatever remains is called Slasher. A new
    // kind needs its own case here and in FillImages.
    const std::string name = stone.IsTowerClass     ? NameOf(stone.towerClassType)
                             : stone.Raises(Dragon) ? "Dragon"
                                                    : "Slasher";
    TitleText->SetText(name + " Stone");
    PrestigeText->SetText(stone.IsTowerClass ? "Upgrade The Damage of " + name + " Towers with ORBS!"
                                             : "Upgrade The " + name + " Effects with ORBS!");
}

// The arrow and the two values beside it show together, and the single value shows only when they
// don't.
void PrestigeMapObjectPopupManager::ShowNextLevel(bool show) {
    ArrowIcon->SetActive(show);
    UpgradeInfoText1->Object().SetActive(show);
    UpgradeInfoText2->Object().SetActive(show);
    UpgradeInfoText3->Object().SetActive(!show);
}

void PrestigeMapObjectPopupManager::UpgradeTextUpdate(double cost, const std::string& damage,
                                                      const std::string& damageNext) {
    ShowNextLevel(true);
    // The overloads declared in this class hide the base method of the same name, so the call has
    // to be qualified to reach it.
    MapObjectPopupManager::UpgradeTextUpdate(cost);
    UpgradeInfoText1->SetText(damage);
    UpgradeInfoText2->SetText(damageNext);
}

// Leaves the price text alone, because the price button is hidden when no upgrade is left.
void PrestigeMapObjectPopupManager::UpgradeTextUpdate(const std::string& damage) {
    ShowNextLevel(false);
    UpgradeInfoText3->SetText(damage);
}

// The argument counts levels ahead: 0 is the present level and 1 the next.
std::string PrestigeMapObjectPopupManager::GetDamage(int value) const {
    return prestigeMapObj->GetDamage(value);
}

}  // namespace VarnikTowerDefence
