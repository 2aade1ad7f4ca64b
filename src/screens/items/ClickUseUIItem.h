#pragma once

#include "screens/items/UIItem.h"

namespace VarnikTowerDefence {

class ClickUseUIItem : public UIItem {
public:
    // Gives a pre-usable item the uses of a new run.
    void ResetItem();
    void NegativeFeedbackButtonClicked() override;

    void Build() override;

    Handle<GameObject> SoldOutTextObject, NowaveTextObject;

protected:
    std::string KindText() const override;
    void ShowPrice() override;
    bool CanBeUsed() override;
    void Use() override;

private:
    // Why it can't be used however many gems there are; empty if it can.
    std::string Obstacle() const;
    bool IsPreUsable() const;
};

}  // namespace VarnikTowerDefence
