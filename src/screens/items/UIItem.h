#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class BaseItem;
class ItemInfo;
enum class ItemEventType;

// A row of the items page: what the item does, what one use costs, and a button that asks before it pays.
class UIItem : public Component {
public:
    void Init(BaseItem* item, std::string buttonText);
    void UpdateInfo();
    void UseButtonClicked();
    void InfoButtonClicked() const;
    void OnConfirmationResult(bool status);
    virtual void NegativeFeedbackButtonClicked();
    void Instance_OnItemStateChanged(ItemEventType e, ItemInfo* item);

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> GemIcon, FreeUseTextObject, RemainingObject;
    Handle<Label> GemPriceText, RemainingText, TitleText, InfoText;
    Handle<Button> UseButton, NegativeFeedbackButton, InfoButton;
    Handle<Image> IconImage;
    // It has a free unit, or, if it is pre-usable, a use left.
    bool isRemaining = false;
    int gemPrice = 0;
    std::string ButtonStr, TitleStr, InfoStr;

protected:
    virtual std::string KindText() const = 0;
    virtual std::string Question() const;
    virtual void ShowPrice() { ShowPriceOrFree(true); }
    virtual bool CanBeUsed();
    virtual void Use() = 0;
    // Neither is shown unless the item is on offer.
    void ShowPriceOrFree(bool onOffer);
    // A word on the button in place of the price, hidden at first.
    GameObject* AddMarker(const std::string& text);

    BaseItem* mItem = nullptr;

private:
    void UpdateRemainingUse();
    void UpdateGemPrice();
    void UpdateUseButton();

    Handle<Label> mButtonText, mDuration;
};

}  // namespace VarnikTowerDefence
