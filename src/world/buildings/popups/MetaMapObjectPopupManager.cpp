/*
 * Shows a MetaMapObject in the shared popup frame: picture, description, current value and upgrade
 * button. Init links the building and refreshes the whole popup from it, and Upgrade runs Init
 * again so that cost, level and value follow the change. Fixed texts come from TowerVisualManager,
 * live numbers from the building.
 */
#include "world/buildings/popups/MetaMapObjectPopupManager.h"
#include "data/TowerVisualManager.h"
#include "theme/Theme.h"
#include "world/buildings/MetaMapObject.h"

namespace VarnikTowerDefence {

using namespace Theme;

void MetaMapObjectPopupManager::Build() {
    AddFrame(Column(Showcase(Slot), Paragraph().Bind(DescriptionText),
                    StatRow(Icon("icons/star", 48), PaperText().Bind(ValueInfo),
                            Caption("", 34, Palette::Good).Bind(CurrentValueText)),
                    UpgradeControls("icons/orb")));
}

void MetaMapObjectPopupManager::Init(MetaMapObject* building) {
    metaMapObject = building;
    UpdateUpgradeButton(building);
    UpgradeTextUpdate(building->GetCost());
    ShowLevel(building->CurrentLevel);
    // Button, cost and level are already up to date here. A type without sprite data returns
    // early, and picture, title, description and value keep what they showed before.
    const MapObjectSprite* data = TowerVisualManager::Instance->GetMapObjectSpriteData(building->CurrentMapObjectType);
    if (!data) return;
    ChangeStaticThings(*data);
    GetUpgradeInfo(*data);
}

void MetaMapObjectPopupManager::UpdateUpgradeButton(MapObject* mapObject) {
    if (const auto* building = dynamic_cast<MetaMapObject*>(mapObject))
        ShowUpgradeControls(building->CanUpgrade(), building->CanSpendOrb());
}

void MetaMapObjectPopupManager::Upgrade() {
    if (!metaMapObject) return;
    metaMapObject->Upgrade();
    Init(metaMapObject);
}

void MetaMapObjectPopupManager::ChangeStaticThings(const MapObjectSprite& data) {
    Slot->Picture = data.MapObjectSpriteForUI_;
    TitleText->SetText(data.LongName);
    DescriptionText->SetText(data.Description);
}

void MetaMapObjectPopupManager::GetUpgradeInfo(const MapObjectSprite& data) {
    // Reads the linked building unchecked, so this may run only after Init has set it.
    CurrentValueText->SetText(metaMapObject->GetMetaValue(0));
    ValueInfo->SetText(data.ValueInfoText);
}

void MetaMapObjectPopupManager::Close() {
    if (metaMapObject) metaMapObject->PopupClose();
}

}  // namespace VarnikTowerDefence
