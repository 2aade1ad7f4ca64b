/*
 * Makes the overlays of the lessons in the order of TutorialType and keeps them hidden in
 * Tutorials for TutorialManager to show. The rectangle functions at the top are handed over as
 * functions, not as values, so a Spotlight can ask again on each frame and its window follows the
 * camera, the plot that was bought or a popup that opens. Pointing and Telling wrap a Spotlight
 * with its advice, and AddComingAndGoing gives each overlay the fades that doneBool controls.
 */
#include "engine/draw/Camera.h"
#include "engine/scene/Animator.h"
#include "hud/tutorial/Spotlight.h"
#include "hud/tutorial/TutorialManager.h"
#include "theme/Theme.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/popups/WorldSpacePopUp.h"
#include "towers/popups/WorldSpacePopUpController.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr const char* Guide = "cards/dragon_green";
// The fade out must stay shorter than the 0.75 seconds after which TutorialManager hides the
// overlay, or it would be cut off.
constexpr float FadeInSeconds = 0.25f, FadeOutSeconds = 0.4f;

// Offset and size are in world units; the result is in screen pixels, as Spotlight wants it.
Rect OnScreen(const GameObject& object, Vec2 offset, Vec2 size) {
    return Camera::Main()->ToScreen().Bounds(Rect::Around(object.Position().XY() + offset, size));
}

// The one that was just bought, or else the first.
Rect BuildSpot() {
    const auto& spots = MapManager::Instance->CurrentBattleMap()->TowerPoints;
    const auto bought = std::ranges::find_if(spots, [](const TowerPoint* spot) { return spot->IsUnlocked; });
    // Without a bought plot this takes the first, so a map needs at least one.
    return OnScreen((bought == spots.end() ? spots.front() : *bought)->Object(), {}, {1.4f, 1.4f});
}

Rect FirstTower() {
    const auto towers = EntityManager::Instance->Towers();
    // Centred 0.65 above the tower's position and 2 high, the frame reaches from 0.35 below it to
    // 1.65 above.
    return towers.empty() ? BuildSpot() : OnScreen(towers.front()->Object(), {0, 0.65f}, {1.4f, 2});
}

// Should the popup have been closed, the window goes back to what opens it.
Rect FirstEntry(const WorldSpacePopUpController& popup, Rect opener) {
    return popup.Object().IsActive() ? popup.CurrentPopUps.front()->Object().AsWidget()->ScreenRect() : opener;
}

// The advice for this window names the archers, so their entry has to come first in the popup.
Rect TowerChoice() {
    return FirstEntry(*WorldSpacePopUpManager::Instance->TowerPointPopUpContoller, BuildSpot());
}

Rect UpgradeOffer() {
    return FirstEntry(*WorldSpacePopUpManager::Instance->PopUpControllerWithOneItem, FirstTower());
}

// Every plot with its price, and the towers: what the lessons of the field are about.
Rect Plots() {
    // FirstTower falls back to a plot, so there is a rectangle to start from even before a tower
    // stands.
    Rect plots = FirstTower();
    for (const TowerPoint* spot : MapManager::Instance->CurrentBattleMap()->TowerPoints)
        if (spot->Object().IsActive()) plots = plots.Union(OnScreen(spot->Object(), {0, -0.1f}, {1.5f, 1.4f}));
    return plots;
}

// The whole of a popup while it is open, and the plots.
Rect WithPlots(const WorldSpacePopUpController& popup) {
    return popup.Object().IsActive() ? popup.Object().Child(0)->AsWidget()->ScreenRect().Union(Plots()) : Plots();
}

Rect TowerChoiceAndPlots() {
    return WithPlots(*WorldSpacePopUpManager::Instance->TowerPointPopUpContoller);
}

Rect UpgradeOfferAndPlots() {
    return WithPlots(*WorldSpacePopUpManager::Instance->PopUpControllerWithOneItem);
}

Rect Treasury() {
    return OnScreen(*MapManager::Instance->StolenGoldPopUpPoint(), {0, -0.3f}, {2.6f, 2.8f});
}

Node Advice(const char* text, std::vector<Node> buttons = {}) {
    return SpringsIn(Row(Bobs(Icon(Guide, 170), {0, 5}),
                         Bubble(Column(Paragraph(text, 28), buttons).Gap(14).FillX(), Align::Center).Width(490))
                         .Gap(4));
}

Node Finger() {
    // The outer Stack is the node that Spotlight floats and shifts, while the icon bobs inside it.
    return Stack(Bobs(Icon("icons/finger", 110), {4, -10}));
}

// Asks for a tap in the window. The advice leaves the surroundings in sight.
Node Pointing(Spotlight::Target target, Spotlight::Target surroundings, const char* text, bool withFinger = true) {
    // This Stack doesn't block, so a tap in the window reaches what lies there, while the dark
    // panels around it catch the rest.
    return Stack().Fill().With<Spotlight>(std::move(target), Advice(text).Object(),
                                          withFinger ? Finger().Object() : nullptr, std::move(surroundings));
}

// Only shows what is in the window, and goes on with a button.
Node Telling(Spotlight::Target target, Spotlight::Target surroundings, const char* text, const Node& button) {
    // Blocks covers the window as well, so only the button leads on.
    return Stack().Fill().Blocks().With<Spotlight>(std::move(target), Advice(text, {button}).Object(), nullptr,
                                                   std::move(surroundings));
}

// An overlay that is leaving takes no more taps.
void AddComingAndGoing(GameObject& overlay) {
    auto& canvas = *overlay.Get<Canvas>();
    std::vector<Widget*> blockers = overlay.GetAllInChildren<Widget>();
    // Widgets that let taps through are left out, or the fade in would turn them into blockers.
    // The list is made once, so the content has to be in place before.
    std::erase_if(blockers, [](const Widget* widget) { return !widget->BlocksInput; });
    const auto show = [&canvas, blockers](float alpha, bool blocks) {
        canvas.GroupTint.A = alpha;
        for (Widget* widget : blockers) widget->BlocksInput = blocks;
    };
    Animator& animator = *overlay.Add<Animator>();
    // The fades have to run while a lesson holds the battle.
    animator.UsesRealTime = true;
    animator.AddClip({.Length = FadeInSeconds, .Hold = true, .Apply = [show](float share) { show(share, true); }})
        .AddClip({.Length = FadeOutSeconds, .Hold = true, .While = "doneBool", .Apply = [show](float share) {
                      show(1 - share, false);
                  }});
}

}  // namespace

void TutorialManager::Build() {
    const auto button = [this](const char* text, void (TutorialManager::*action)()) {
        return TextButton(text).Named("TutorialNext").Edit<Button>([&](Button& made) {
            made.OnClick.Subscribe(this, action);
        });
    };
    // The order must be that of TutorialType, because Overlay uses the type as an index: the
    // welcome is 0 and the last is 7.
    const Node overlays[] = {
        Popup(Ribbon("Welcome!", Tone::Neutral), Column(OnRays(Breathes(Icon(Guide, 230), 0.03f), 400).Margin(0, 14),
                                                        Paragraph("Goblins are after\nthe gold of Plomwick!", 32),
                                                        Paragraph("Swipe across them\nto send them packing."),
                                                        button("Let's go!", &TutorialManager::EndWelcomeTutorial))),
        Pointing(BuildSpot, Plots, "Enough gold for a tower!\nTap this plot to unlock it."),
        Pointing(BuildSpot, Plots, "It's yours!\nTap it again to build."),
        Pointing(TowerChoice, TowerChoiceAndPlots, "Pick the archers.\nThey hardly ever miss!", false),
        Pointing(FirstTower, Plots, "Your tower can grow.\nGive it a tap!"),
        Pointing(UpgradeOffer, UpgradeOfferAndPlots, "Buy an upgrade!\nEvery level hits harder.", false),
        Telling(Treasury, {}, "Oh no, a thief got through\nand took some of your gold!",
                button("The cheek!", &TutorialManager::ProceedToGoldStole2)),
        Telling(FirstTower, Plots, "Upgrade your towers, and\nswipe at whoever slips past.",
                button("Got it!", &TutorialManager::EndGoldStoleTutorial))};

    for (const Node& content : overlays) {
        GameObject* overlay = Object().AddChild(NameOf(static_cast<TutorialType>(Tutorials.size())));
        overlay->Add<Canvas>(DrawOrder::Tutorial);
        Node(overlay).Add(content);
        AddComingAndGoing(*overlay);
        // A shown overlay makes IsWaitingForPlayer true, so one left open here would hold back
        // popups.
        overlay->Hide();
        Tutorials.emplace_back(overlay);
    }
}

}  // namespace VarnikTowerDefence
