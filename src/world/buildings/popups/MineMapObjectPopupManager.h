/*
 * Popup of a mine, driven from two sides: the buttons call Collect, InstantCollect and Upgrade,
 * while the other public methods let outside code push time, level and capacity in.
 */
#pragma once

#include "world/buildings/popups/ProducerPopupManager.h"

namespace VarnikTowerDefence {

class MineMapObject;

class MineMapObjectPopupManager : public ProducerPopupManager {
public:
    void Init(MineMapObject* mine);
    void Closing() override;
    void UpdateUpgradeButton(MapObject* mapObject) override;
    void Upgrade() override;
    void Collect() override;
    void InstantCollect() override;
    void TimerTextUpdate() override;
    // Only switches to the ready state and does not ask the mine, so call it when the run is
    // really over.
    void TimerFinished() { ShowRunning(false); }
    void ChangePayment(const std::string& value);
    void ChangeLevel(int value) { ShowLevel(value); }
    void ChangeImage(CurrencyType currency);
    void ChangeStaticText(CurrencyType currency);
    void UpdateThings(CurrencyType currency);
    void OnShopOpened() { ClosePopup(); }

    void Build() override;

    Handle<MineMapObject> mineMapObject;
    Handle<Image> Slot;
    Handle<Label> PaymentText;
    // Shown while the mine digs. mReadyText takes its place once the cart is full.
    Handle<GameObject> MineTextObj;
    Sprite CopperMineImage = "buildings/CopperMine", GemMineImage = "buildings/GemMine";

private:
    void OnGemChanged() override;
    void ShowRunning(bool running);

    Handle<Image> mYield;
    Handle<GameObject> mReadyText;
};

}  // namespace VarnikTowerDefence
