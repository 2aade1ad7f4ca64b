/*
 * Lays out the hidden pages, the button bar and the screen effects, all built once and later only
 * shown or hidden. The Bind calls fill the handles that the rest of BottomMenuUI works through, so
 * Build has to run before OnCreated subscribes to the buttons. The effects go on a canvas of their
 * own, drawn one step below the HUD.
 */
#include "hud/menu/BottomMenuUI.h"

#include "hud/InGameNotification.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/GlobalUpgradeUI.h"
#include "hud/menu/UpgradeByGoldUI.h"
#include "screens/items/GlobalItemUI.h"
#include "screens/store/StoreUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

template <class Page>
Page* AddPage(const char* name) {
    Page* page = AddScreen<Page>(name, DrawOrder::Pages);
    // Matches mIsOpened, which starts false; ToggleOpen is what shows the page later.
    page->Object().Hide();
    return page;
}

// The page may be null, as for the village: such a button is never lit, because
// BottomMenuButton::OnFrame skips it. The click is silenced because the handlers bring their own
// sounds, from ToggleOpen and Close for a page or from OnVillageClick.
Node MenuButton(const char* name, Sprite icon, const char* text, BottomMenuPage* page) {
    return ToneButton(Tone::Dark, Stack())
        .Named(name)
        .Pad(6, 0, 6, 14)
        .Grow()
        .FillY()
        .With<BottomMenuButton>(icon, text)
        .Edit<BottomMenuButton>([page](BottomMenuButton& button) { button.Page = page; })
        .Edit<Button>([](Button& button) { button.IsSilent = true; });
}

// Streaks that rush down the screen at those distances from its middle.
Node Streaks(std::initializer_list<float> places, Color color) {
    constexpr float travel = 2200;
    const Node streaks = Stack().Fill().With<Animator>();
    for (const float x : places)
        streaks.Add(Picture("ui/rule").Size(360, 12).Turn(-90).Tint(color).Float().Shift(x, 0));
    // The clip writes only Y, so each streak keeps the X it was given. Every child runs 0.37 of a
    // cycle ahead of the one before, and fmod wraps it from -1100 back to 1100. At a share of 0.2,
    // child 0 is at 2200 * (0.5 - 0.2) = 660 and child 1 at 2200 * (0.5 - 0.57) = -154. The
    // captured pointer is to the object that carries the animator.
    streaks.Object()->Get<Animator>()->AddClip(
        {.Length = 0.7f, .Loop = true, .Apply = [object = streaks.Object()](float share) {
             for (int index = 0; index < object->ChildCount(); ++index)
                 object->Child(index)->LocalPosition.Y =
                     travel * (0.5f - std::fmod(share + 0.37f * static_cast<float>(index), 1.f));
         }});
    return streaks;
}

}  // namespace

void BottomMenuUI::Build() {
    // The pages come before the bar because MenuButton takes the page pointer as it is at that
    // moment. Built the other way round, the buttons would hold null and neither light up nor
    // close each other's pages.
    UpgradeByGold = AddPage<UpgradeByGoldUI>("UpgradeByGoldPage");
    GlobalUpgrade = AddPage<GlobalUpgradeUI>("CardsPage");
    GlobalItem = AddPage<GlobalItemUI>("ItemsPage");
    Store = AddPage<StoreUI>("StorePage");
    BuildEffects();

    using enum InGameNotificationType;
    // The chest badge has no notification type and is switched directly through FreeChestNotif.
    // The other badges are reached by type through InGameNotification::SetNotification.
    ButtonParent = Add(Picture("ui/strip")
                           .Flowing(Flow::Row)
                           .Gap(4)
                           .Pad(6, 16, 6, 4)
                           .Height(BottomBarHeight)
                           .At(Align::Fill, Align::End)
                           .Blocks()
                           .Add(MenuButton("StoreButton", "icons/store", "Store", Store)
                                    .Bind(StoreUIButton)
                                    .Add(NotificationBadge().Bind(FreeChestNotif)),
                                MenuButton("CardsButton", "icons/cards", "Cards", GlobalUpgrade)
                                    .Bind(GlobalUpgradeUIButton)
                                    .Add(NotificationBadge(CardUnlocked)),
                                MenuButton("ItemsButton", "icons/items", "Items", GlobalItem).Bind(GlobalItemsUIButton),
                                MenuButton("VillageButton", "icons/village", "Village", nullptr)
                                    .Bind(VillageButton)
                                    .Add(NotificationBadge(VillageCall), NotificationBadge(PrestigeTutorial)),
                                MenuButton("UpgradeByGoldButton", "icons/upgrade", "Upgrade", UpgradeByGold)
                                    .Bind(UpgradeByGoldUIButton)));
}

// They lie over the field and under the HUD.
void BottomMenuUI::BuildEffects() {
    // Each band is as tall as the button bar, so the lower one fills the place that
    // SetEnableVignetteEffect clears by hiding the buttons.
    const auto letterbox = [](Align edge) {
        return Stack(Wash(Palette::Ink)).Height(BottomBarHeight).At(Align::Fill, edge);
    };
    Node(&Scene::Add<Canvas>("ScreenEffects", DrawOrder::Hud - 1)->Object())
        .Add(Stack(Wash(Palette::Shade.WithAlpha(0.2f)), letterbox(Align::Start), letterbox(Align::End))
                 .Fill()
                 .Bind(VignetteEffect)
                 .Hidden(),
             Streaks({-345, 330, -310, 350, -330, 305}, Palette::Plain.WithAlpha(0.55f))
                 .Bind(DoubleSpeedEffect)
                 .Hidden(),
             Stack(Wash(Palette::Cool.WithAlpha(0.45f)),
                   Streaks({-300, 220, -130, 40, 310, -220, 130, -40}, Palette::Plain),
                   OnRays(Breathes(Icon("items/SkipStage", 200)), 520, Palette::Plain))
                 .Fill()
                 .Bind(SkipStageEffect)
                 .Hidden());
}

}  // namespace VarnikTowerDefence
