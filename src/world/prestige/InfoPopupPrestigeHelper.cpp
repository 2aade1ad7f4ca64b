/*
 * Builds a popup of four illustrated steps that explain the prestige. Open shows it only until the
 * Prestige land is marked as having had its help shown, a mark that Close sets. ClickMarkOpen
 * skips that test, so the help can be read again at will.
 */
#include "world/prestige/InfoPopupPrestigeHelper.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupPrestigeHelper::Build() {
    // Makes one row: a picture of fixed size, and a text that takes the width left over.
    const auto step = [](Sprite picture, const char* text) {
        return Inset().Flowing(Flow::Row).Gap(18).FillX().Add(Icon(picture, 100), Paragraph(text, 24).Grow());
    };
    ParentCanvas =
        Add(Popup(Ribbon("What is Prestige?", Tone::Neutral),
                  Column(step("cards/dragon_green", "Your dragon burns the lair, and you start again at stage 1."),
                         step("icons/orb", "The further you got, the more orbs it brings home."),
                         step("buildings/PrestigeRanger", "Orbs make your towers stronger for good."),
                         step("lands/icon_SnowLand", "Get far enough first, and the land is yours to settle!"),
                         TextButton("OK").Bind(CloseButton))
                      .Gap(14))
                .Hidden());
}

void InfoPopupPrestigeHelper::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &InfoPopupPrestigeHelper::Close);
}

void InfoPopupPrestigeHelper::Open() {
    if (!MapManager::Instance->FindMapByType(MapType::Prestige)->IsPrestigeHelpShowed()) ParentCanvas->Show();
}

void InfoPopupPrestigeHelper::Close() {
    ParentCanvas->Hide();
    // Set at each closing, also after ClickMarkOpen; setting it again changes nothing for Open.
    MapManager::Instance->FindMapByType(MapType::Prestige)->SetIsPrestigeHelpShowed();
}

}  // namespace VarnikTowerDefence
