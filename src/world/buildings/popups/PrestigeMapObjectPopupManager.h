#pragma once

#include "world/buildings/popups/MapObjectPopupManager.h"

namespace VarnikTowerDefence {

class PrestigeMapObject;

// A class stone's popup: the cards that gain from it, and their gain now and at the next level.
class PrestigeMapObjectPopupManager : public MapObjectPopupManager {
public:
    void Init(PrestigeMapObject* stone);
    void Closing() override;
    void UpdateUpgradeButton(MapObject* mapObject) override;
    void Upgrade() override;
    void FillImages();
    void ChangeTitle();
    void UpgradeTextUpdate(double cost, const std::string& damage, const std::string& damageNext);
    // At the highest level.
    void UpgradeTextUpdate(const std::string& damage);
    std::string GetDamage(int value) const;

    void Build() override;

    Handle<PrestigeMapObject> prestigeMapObj;
    // Every class has at least this many cards.
    std::array<Handle<Image>, 3> Slots;
    Handle<Label> PrestigeText, UpgradeInfoText1, UpgradeInfoText2, UpgradeInfoText3;
    Handle<GameObject> ArrowIcon;

private:
    void ShowNextLevel(bool show);

    Handle<Image> mStone;
};

}  // namespace VarnikTowerDefence
