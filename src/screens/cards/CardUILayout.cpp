/*
 * Builds the tile's node tree and binds its handles, which Init and UpdateCard in CardUI.cpp rely
 * on; the whole tile is one button.
 */
#include "screens/cards/CardUI.h"

#include "hud/InGameNotification.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void CardUI::Build() {
    if (!Object().AsWidget()) Object().Add<Widget>();
    // The level details and the lock message share one place, and UpdateCard shows one or the
    // other.
    const Node footer = Stack(
        Column(
            Caption("", 24).Bind(CardNameText),
            ProgressBar(LevelProgressBar, Tone::Neutral, 30).Margin(4, 0).Add(Caption("", 20).Bind(LevelProgressText)))
            .FillX(),
        Caption("", 26, Palette::Muted).Bind(LockMessageText));
    Add(Tappable(
            BuildFace(footer.Fill(), mWidth), Tag().Bind(LevelText).Float(Align::Start, Align::Start).Shift(-4, 8),
            Bobs(Icon("icons/arrow_up", 58).Tint(Palette::Good).Float(Align::End, Align::End).Shift(12, 14), {0, 5})
                .Bind(UpgradeReadyIcon),
            Icon("icons/lock", mWidth * 0.36f).Float().Shift(0, mWidth * 0.12f).Bind(LockIcon),
            NotificationBadge().At(Align::Start, Align::Start).Shift(-6, -36).Bind(CardNotif),
            PointingFinger().At(Align::Center, Align::Center).Shift(40, -10).Bind(FingerObject))
            .Bind(DetailedViewButton));
    // Bind has filled the button's handle by now, so the subscription must follow the tree.
    DetailedViewButton->OnClick.Subscribe(this, &CardUI::DetailedViewClicked);
}

}  // namespace VarnikTowerDefence
