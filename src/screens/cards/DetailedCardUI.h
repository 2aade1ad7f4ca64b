#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;
class CardStatList;

// A card's description and stats, and the place where its upgrade is paid for. It doesn't pause the battle.
class DetailedCardUI : public Component {
public:
    static inline Handle<DetailedCardUI> Instance;

    void Open(CardInfo* ci, bool isUpgradable);
    void Close();
    void UpgradeCard();
    // After gems have paid for the copper that is missing: takes all the copper there is.
    void UpgradeWithGem();
    void NegativeFeedbackButtonIsClicked();
    void OnUpgradeFinished();

    void Build() override;
    void OnCreated() override;

    Handle<Label> LabelText, DetailedText, RarityText, TypeText, UpgradeCostText;
    Handle<Button> CloseButton, UpgradeButton, OkButton, NegativeFeedbackButton;
    Handle<GameObject> CanvasParent, OkButtonParent, UpgradeButtonParent, CardParent, FingerObject;
    Template CardPrefab;
    Handle<CardStatList> CardStatParent;

private:
    void SetUpgradeButtonActive(bool active);
    void SetUpgradeButtonInteractable(bool interactable);
    void CreateGeneral();
    void CreateCard();
    void CreateStats();
    void UpdateBuyButton();
    void OpenUpgradeScreen();
    int NextLevel() const;
    int MissingCopies() const;

    CardInfo* mCardInfo = nullptr;
    // In copper.
    int mUpgradeCost = 0;
    bool mIsUpgradable = false, mIsMaximumLevel = false, mShowUpgradeStats = false;
};

}  // namespace VarnikTowerDefence
