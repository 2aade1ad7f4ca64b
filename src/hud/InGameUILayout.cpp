/*
 * Assembles the widget tree of the battle interface and fills the handles that InGameUI's other
 * methods rely on. Nearly everything hangs under one full-size stack bound to Parent, so a single
 * margin moves it all; the scrim is added before that stack, and the popups are made as separate
 * screens. Components with a look of their own are placed through Holder. Groups that depend on a
 * game state, such as the fast-forward timer and the swipe hint, start hidden.
 */
#include "hud/InGameUI.h"

#include "hud/info/Pressable.h"
#include "hud/rewards/FlyinGemCopperPopup.h"
#include "hud/rewards/FlyingGoldPopup.h"
#include "hud/stage/PhaseUI.h"
#include "hud/stage/StageUI.h"
#include "screens/rewards/GemRewardVideoButton.h"
#include "screens/rewards/OfflineGoldPopup.h"
#include "theme/Theme.h"
#include "towers/field/DoubleBoost.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// Shared by both columns so that they line up. The gold counter ends at 44 + 64 = 108, which
// leaves 76 free above the left column.
constexpr float SideButtonsTop = 184;

// A widget for a component that builds its own look.
template <class T, class... Args>
Node Holder(const char* name, Handle<T>& field, Args... args) {
    // Adds the component at once, so `field` is already set when the node is returned, and the
    // caller can go on to position or hide the node.
    const Node holder = Stack().Named(name);
    field = holder.Object()->Add<T>(args...);
    return holder;
}

}  // namespace

void InGameUI::Build() {
    const Node gold = Stack(Tappable(CurrencyPill("icons/gold", GoldAmount, 54, Palette::Gold).FillX())
                                .Named("Gold")
                                .Size(240, 64)
                                .Edit<Button>([](Button& button) { button.Squashes = false; })
                                .With<GoldPressable>());
    // Only the coin bounces: the whole strip would leap over the stage bar at every kill.
    GoldBackground = GoldAmount->Object().Parent()->Find("Icon");
    // Quietens the scenery behind the counters.
    Add(Picture("ui/scrim").Height(230).At(Align::Fill, Align::Start).Margin(-60, -4, -60, 0));
    // Holder fills this while the tree below is put together, so it may be read only after that,
    // as is done for WaveAnimator.
    Handle<StageUI> stage;
    Add(Stack(Holder("Stage", stage).Fill().Bind(StageParent),
              gold.Bind(GoldParent).At(Align::Start, Align::Start).Margin(12, 44, 0, 0),
              Column(Stack().Bind(QuestParent), Stack().Bind(EnemyCatalogParent))
                  .Gap(8)
                  .At(Align::Start, Align::Start)
                  .Margin(8, SideButtonsTop, 0, 0)
                  .Bind(LeftButtons),
              Column(Holder("DamageBoost", RewardedDamageParent, DoubleBoostType::Damage),
                     Holder("GoldBoost", RewardedGoldParent, DoubleBoostType::Gold),
                     Holder("FreeGems", RewardedGemParent).Hidden())
                  .Gap(8)
                  .At(Align::End, Align::Start)
                  .Margin(0, SideButtonsTop, 8, 0)
                  .Bind(RightButtons),
              Pill()
                  .Flowing(Flow::Row)
                  .Gap(6)
                  .Pad(10, 6, 18, 6)
                  .Add(Icon("chests/Boss", 52), Caption("", 18).Bind(ChestStage))
                  .At(Align::Start, Align::End)
                  .Margin(10, 0, 0, BottomBarHeight + 8)
                  .Bind(ChestStageParent),
              BuildSlasherBar()
                  .At(Align::End, Align::End)
                  .Margin(0, 0, 12, BottomBarHeight + 8)
                  .Bind(SlasherUIParent)
                  .Bind(SlasherParent),
              Pill()
                  .Flowing(Flow::Row)
                  .Gap(8)
                  .Add(Icon("icons/fast_forward", 36), Caption("", 22).Bind(FastForwardTime))
                  .AtY(Align::End)
                  .Margin(0, 0, 0, BottomBarHeight + 12)
                  .Bind(FastForwardParent)
                  .Hidden(),
              BuildSwipeHint().Bind(SwipeTutorial).Hidden(), Stack().Named("Phase").Fill().With<PhaseUI>())
            .Fill()
            .Bind(Parent));
    WaveAnimator = stage->Banners;

    // These stay out of the tree bound to Parent, so SetUiElementsTopPosition does not set a
    // margin on them; the draw order ranks them as popups.
    OfflinePopup = AddScreen<OfflineGoldPopup>("OfflineGoldPopup", DrawOrder::Popups);
    FlyingRewardPopup = AddScreen<FlyingGoldPopup>("FlyingGoldPopup", DrawOrder::Popups);
    FlyingGemPopup = AddScreen<FlyinGemCopperPopup>("FlyingGemPopup", DrawOrder::Popups);
    FlyingCopperPopup = AddScreen<FlyinGemCopperPopup>("FlyingCopperPopup", DrawOrder::Popups);
}

// The blade swings while the finger slashes, above a gauge of its charge.
Node InGameUI::BuildSlasherBar() {
    // The handles are bound in this chain, so the animator exists by the time the clip is added,
    // and the clip can reach the image through SlasherImage.
    const Node blade = Icon({}, 66).Bind(SlasherImage).With<Animator>().Bind(SlasherAnimator);
    SlasherAnimator->AddClip(
        {.Name = "swing", .Length = 0.8f, .Loop = true, .Speed = "speedFactor", .Apply = [this](float share) {
             // Swings 30 degrees to either side of -35: a share of 0 gives -35, 0.25 gives -5 and
             // 0.75 gives -65. The sine is back at 0 when the share reaches 1, so the loop has no
             // jump.
             SlasherImage->Object().LocalAngle = -35 + 30 * std::sin(2 * Pi * share);
             // Showing it resets the parameters, and it rests until a swipe.
             if (!SlasherAnimator->GetBool("speedFactor")) SlasherAnimator->SetFloat("speedFactor", 0);
         }});
    // The bar is as high as `slasherMaxHeight`, so one fill step equals one unit of height.
    const Node gauge = Panel(Tone::Paper)
                           .Pad(8, 8, 8, 22)
                           .Add(ProgressBar(FillBar, Tone::Danger).Size(26, static_cast<float>(slasherMaxHeight)));
    // The charge rises from the bottom, and the gauge is empty until the first slasher update.
    FillBar->Fills = Image::FillFrom::Bottom;
    FillBar->FillAmount = 0;
    // The negative gap lets the blade's disc overlap the gauge, whose deeper bottom padding keeps
    // the bar itself clear of most of it.
    return Column(gauge.AtX(Align::Center), Stack(Icon("ui/round_neutral", 76), blade)).Gap(-26);
}

// Build hides the finished hint; SetSwipeTutorialStatus brings it up.
Node InGameUI::BuildSwipeHint() {
    return Column(Bobs(Icon("icons/finger", 110), {130, 24}),
                  Pill().Add(Caption("Swipe across the enemies!", 28)).Pad(24, 8))
        .Gap(30)
        .Shift(0, -40);
}

}  // namespace VarnikTowerDefence
