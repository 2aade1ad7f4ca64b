/*
 * Lays out the popup and fills mRows, the table through which the rest of the class reaches its
 * rows. Each row starts hidden until SetItemStatus shows it.
 */
#include "progression/items/ActivePeriodicItemsManager.h"
#include "progression/items/PeriodicItemsPopupManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void PeriodicItemsPopupManager::Build() {
    // C++ doesn't fix the order in which these BuildRow calls run, so mRows may differ from the
    // order on the screen. Find a row by its kind and not by its index.
    mWindow = Add(Popup(Ribbon("Active Items", Tone::Neutral),
                        Column(BuildRow(ItemType::PeriodicDamage, DamageItem, DamageTimeText),
                               BuildRow(ItemType::PeriodicGold, GoldItem, GoldTimeText),
                               BuildRow(ItemType::FastForwardTier1, FastForwardItem, FastForwardTimeText),
                               BuildRow(ItemType::AttackSpeedTier1, AttackSpeedItem, AttackSpeedTimeText)),
                        &CloseButton, 660)
                      .Hidden());
}

// A tap on a row explains its item.
Node PeriodicItemsPopupManager::BuildRow(ItemType kind, Handle<GameObject>& object, Handle<Label>& time) {
    TimerRow row{kind};
    const Node line = Inset().Flowing(Flow::Row).Gap(12).FillX().Add(
        Icon({}, 88).Bind(row.Icon),
        Column(PaperText("", 28).Bind(row.Name).AtX(Align::Start), PaperText("", 20).Bind(row.Effect).AtX(Align::Start))
            .Grow(),
        Pill().Add(Caption("", 24, Palette::Gold).Bind(time)).Size(184, 48));
    const Node button = Tappable(line).Named(fmt::format("Active{}", NameOf(kind))).FillX().Bind(object).Hidden();
    button.Object()->Get<Button>()->OnClick.Subscribe(this, [kind] { ActivePeriodicItemsManager::OpenInfoBox(kind); });
    // The layout above binds object and time through the references, so they can be copied only
    // now. mRows takes a copy of the row in turn, so every handle must be set before the push.
    row.Object = object;
    row.Time = time;
    mRows.push_back(row);
    return button;
}

}  // namespace VarnikTowerDefence
