#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;
class SlotPopupUI;

// After a prestige the player chooses the run's dragon and slasher here. A kind of which they own no card is skipped.
class SlotScreenUI : public Component {
public:
    static inline Handle<SlotScreenUI> Instance;

    void Open(std::function<void()> onClosed);
    void FillCardLists();
    // Saves the choice as soon as it is complete.
    void UpdateConfirmButton();
    void OnDragonSelected(CardInfo* card);
    void OnSlasherSelected(CardInfo* card);
    void PutCardIntoSlot(GameObject& trans, CardInfo* cardInfo);
    void Confirm();
    // Without the callback: the battle goes on waiting.
    void Close() { SlotScreen->Hide(); }
    void RegisterButtonEvents();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> SlotScreen;
    Template CardPrefab;
    Handle<SlotPopupUI> SlotPopup;
    Handle<Button> SelectDragonButton, SelectSlasherButton, ConfirmButton, CloseButton;

private:
    std::vector<CardInfo*> mAvailableDragonCards, mAvailableSlasherCards;
    CardInfo *mSelectedDragonCard = nullptr, *mSelectedSlasherCard = nullptr;
    bool mSkipDragonCard = false, mSkipSlasherCard = false;
    std::function<void()> mOnClosed;
};

}  // namespace VarnikTowerDefence
