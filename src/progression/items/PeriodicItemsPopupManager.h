#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Lists the running timed items with the time that each has left. Kinds that have no row are ignored.
class PeriodicItemsPopupManager : public Component {
public:
    void Open();
    void Close();
    bool IsShown() const { return mWindow->IsActive(); }
    void SetPeriodicItemTime(ItemType kind, const std::string& timeText);
    void SetItemStatus(ItemType kind, bool status);

    void Build() override;
    void OnCreated() override;

    Handle<Button> CloseButton;
    Handle<Label> DamageTimeText, GoldTimeText, FastForwardTimeText, AttackSpeedTimeText;
    Handle<GameObject> DamageItem, GoldItem, FastForwardItem, AttackSpeedItem;

private:
    struct TimerRow {
        ItemType Kind;
        Handle<GameObject> Object;
        Handle<Image> Icon;
        Handle<Label> Name, Effect, Time;
    };

    Node BuildRow(ItemType kind, Handle<GameObject>& object, Handle<Label>& time);
    TimerRow* RowOf(ItemType kind);

    Handle<GameObject> mWindow;
    std::vector<TimerRow> mRows;
};

}  // namespace VarnikTowerDefence
