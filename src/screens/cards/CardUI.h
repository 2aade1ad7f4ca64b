#pragma once

#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

class CardInfo;
class InGameNotification;

// A card's tile: picture, level, and the copies collected towards the next level. It redraws itself when cards change.
class CardUI : public Component, public CardFace {
public:
    explicit CardUI(float width = 210) : mWidth(width) {}

    void Init(CardInfo* ci, bool hasDetailedCard, bool isGlobalUpgrade);
    void UpdateCard();
    void DetailedViewClicked();
    void OnCardStateChanged(CardEventType eType, CardInfo* cInfo);
    void ShowNotif(bool canUpgradeNotif);

    void Build() override;
    void OnStarted() override;

    Handle<Label> LevelText, LevelProgressText, CardNameText, LockMessageText;
    Handle<Image> LevelProgressBar;
    Handle<GameObject> UpgradeReadyIcon, LockIcon, FingerObject;
    Handle<Button> DetailedViewButton;
    Handle<InGameNotification> CardNotif;

private:
    void UpdateUnlockedCard();
    void UpdateLockedCard();

    float mWidth;
    CardInfo* mCardInfo = nullptr;
    bool mIsGlobalUpgrade = false, mHasDetailedCard = false;
};

}  // namespace VarnikTowerDefence
