/*
 * Builds the stage bar, the rows of objectives, the boss bar, the button that calls the boss and
 * the two banners, and binds them to the handles of StageUI. The sums at the top settle how many
 * waves the bar can hold, and MakeWaveIndicators uses them again to choose the width of the dots
 * and the length of the bar. The clips of one Animator pose the banners, which stay hidden until a
 * trigger starts one.
 */
#include "hud/stage/StageUI.h"

#include "data/AudioManager.h"
#include "data/balance/BalanceDocument.h"
#include "hud/info/Pressable.h"
#include "hud/stage/BossObjectiveItem.h"
#include "hud/stage/ObjectiveItem.h"
#include "hud/stage/WaveIndicator.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr int ObjectiveRows = 5;
// The bar is drawn for the shipped count of waves a stage, and fits in beside the gold counter.
constexpr int UsualWaves = 5;
constexpr float BarWidth = 448, DiscWidth = 64, LeastGap = 4;
// What is left of the bar after both discs and five dots, shared by the six gaps: 448 - 128 - 168
// - 76 leaves 76, so a gap is about 12.7.
constexpr float UsualGap =
    (BarWidth - 2 * DiscWidth - (UsualWaves - 1) * WaveIndicator::Width - WaveIndicator::BossWidth) / (UsualWaves + 1);

constexpr float DotsWidth(int waves, float width, float gap) {
    return 2 * DiscWidth + static_cast<float>(waves - 1) * width + WaveIndicator::BossWidth +
           static_cast<float>(waves + 1) * gap;
}
// With the least gap, six dots of the full width take 442 and seven take 488, so seven need the
// crowded width, at which they take 440.
constexpr bool Fits(int waves, float width) {
    return DotsWidth(waves, width, LeastGap) <= BarWidth;
}
// Eight crowded dots would take 478, so this holds only while the limit is seven. A change to a
// width, the least gap or the limit has to keep them in step.
static_assert(Fits(BalanceDocument::MostWavesPerStage, WaveIndicator::CrowdedWidth) &&
                  !Fits(BalanceDocument::MostWavesPerStage + 1, WaveIndicator::CrowdedWidth),
              "the balance check lets through as many waves a stage as the stage bar has room for");
// Of the line that holds the objectives, the boss bar or the button that calls the boss.
constexpr float GoalsTop = 112;
// Of the text that says the road ends.
constexpr float NoteWidth = 190;

// Springs in, stays, and shrinks away.
void PoseBanner(GameObject& banner, float share) {
    // Shares of the clip's length, so the 1.8 second banner takes 0.288 seconds to spring in and
    // 0.18 to shrink.
    constexpr float entrance = 0.16f, exit = 0.1f;
    // A share of 1 hides the banner, which is how a clip puts away the one it doesn't show.
    banner.SetActive(share < 1);
    banner.SetScale(Eased(Ease::OutBack, share / entrance) * Eased(Ease::OutQuad, (1 - share) / exit));
}

}  // namespace

void StageUI::Build() {
    const Node rows = Row().Gap(4).At(Align::Start, Align::Start).Margin(8, GoalsTop, 8, 0).Bind(ObjectivesParent);
    // Bind fills the handle at once, so it doesn't matter that the next emplace_back may move the
    // handles to new memory.
    for (int row = 0; row < ObjectiveRows; ++row)
        rows.Add(Tappable()
                     .Named("Objective")
                     .Size(108, 64)
                     .With<ObjectiveItem>()
                     .With<EnemyPressable>()
                     .Bind(ObjectiveItems.emplace_back()));

    Add(BuildStageBar().At(Align::End, Align::Start).Margin(0, 45, 8, 0));
    Add(Pill()
            .Pad(12, 2)
            .Add(Caption("", 20).Bind(CurrentWaveText))
            .At(Align::End, Align::Start)
            .Margin(0, GoalsTop, 8, 0));
    // On the line of the boss chest and the slasher, below the road: up by the spawner it would cover the numbers
    // over the enemies that come out.
    Add(Pill()
            .Pad(10, 2)
            .Add(Row(Icon("icons/star", 26), CaptionParagraph("Last stage: the road ends here", 20).Width(NoteWidth),
                     Icon("icons/star", 26))
                     .Gap(6))
            .At(Align::Center, Align::End)
            .Margin(0, 0, 0, BottomBarHeight + 8)
            .Hidden()
            .Bind(LastStageNote));
    Add(rows);
    Add(Tappable()
            .Named("BossBar")
            .Size(552, 68)
            .At(Align::Start, Align::Start)
            .Margin(10, GoalsTop - 2, 0, 0)
            .With<BossObjectiveItem>()
            .With<BossPressable>()
            .Bind(CBossObjectiveUiItem));
    Add(Breathes(IconTextButton("icons/skull", "Call Boss", Tone::Danger), 0.03f)
            .AtY(Align::Start)
            .Margin(0, GoalsTop + 2, 0, 0)
            .Named("CallBoss")
            .Bind(CallBossButtonObject));
    Add(BuildBanners());
}

Node StageUI::BuildStageBar() {
    const auto end = [](Sprite disc, Handle<Label>& number) {
        return Icon(disc, DiscWidth).Pad(9, 0, 9, 5).Add(Caption("", 26).Bind(number));
    };
    // On the last stage a star stands where the next one's number would.
    const Node bar = Row(Picture("ui/bar").Height(18).Float(Align::Fill).Margin(30, 0),
                         WaveIndicator::Track().Float(Align::Start).Shift(36, 0), end("ui/round_neutral", CurrentStage),
                         end("ui/round_dark", NextStage).Add(Icon("icons/star", 38).Hidden().Bind(mEndStar)))
                         .Width(BarWidth)
                         .Justify(Align::Fill)
                         .Bind(mStageBar);
    MakeWaveIndicators(UsualWaves);
    return bar;
}

// Throws away the dots there are and makes new ones, so it can run again for another count. The
// count must be at least 1, since the last dot is marked as the boss's. The bar must be bound
// already, because the dots go straight into it.
void StageUI::MakeWaveIndicators(int count) {
    const float width = Fits(count, WaveIndicator::Width) ? WaveIndicator::Width : WaveIndicator::CrowdedWidth;
    WaveIndicatorTemplate = Template("Wave", [width](GameObject& dot) {
        dot.Add<Widget>()->MinSize = {width, 48};
        dot.Add<WaveIndicator>(width);
    });
    for (WaveIndicator* indicator : CurrentWaveIndicators) indicator->Object().Destroy();
    CurrentWaveIndicators.clear();
    for (int wave = 0; wave < count; ++wave) {
        GameObject* dot = WaveIndicatorTemplate.Instantiate(mStageBar.Get());
        // A new dot lands behind the disc. The bar starts with four children, so the first dot
        // makes five and moves to index 3, which pushes the disc to 4.
        dot->SetSiblingIndex(mStageBar->ChildCount() - 2);  // before the next stage's disc
        CurrentWaveIndicators.emplace_back(dot->Get<WaveIndicator>());
    }
    CurrentWaveIndicators.back()->MarkAsBoss();
    // A short stage keeps the usual spacing, so that the green pieces still meet; a long one shares the bar out.
    mStageBar->AsWidget()->Size.X = count < UsualWaves ? DotsWidth(count, width, UsualGap) : BarWidth;
}

Node StageUI::BuildBanners() {
    const Node wave = Column(Caption("", 56).Bind(WaveCompleteText), Ribbon("Cleared!", Tone::Confirm)).Hidden();
    const Node stage =
        Column(OnRays(Row(Icon("icons/star", 90).Turn(16), Icon("icons/star", 130), Icon("icons/star", 90).Turn(-16)),
                      460),
               Picture("ui/ribbon_gold").Size(680, 96).Pad(80, 4, 80, 28).Add(Caption("", 40).Bind(StageCompleteText)))
            .Hidden();
    const Node banners = Stack(wave, stage).Shift(0, 170).With<Animator>();
    Banners = banners.Object()->Get<Animator>();
    // Each clip poses both banners, so one that cuts in on the other also hides it. The objects
    // are captured as pointers, as the nodes are gone once this method returns.
    const auto poses = [wave = wave.Object(), stage = stage.Object()](bool ofWave) {
        return [=](float share) {
            PoseBanner(*wave, ofWave ? share : 1);
            PoseBanner(*stage, ofWave ? 1 : share);
        };
    };
    // Has no name and no trigger, so it is the state to rest in, and it ignores its own share to
    // keep both banners hidden.
    Banners->AddClip({.Length = 0, .Hold = true, .Apply = [pose = poses(true)](float) { pose(1); }})
        .AddClip({.Name = "wave",
                  .Length = 1.8f,
                  .Trigger = "completeTrigger",
                  .Events = {{0, "Cheer"}},
                  .Apply = poses(true)})
        .AddClip({.Name = "stage",
                  .Length = 2.7f,
                  .Trigger = "stageComplete",
                  .Events = {{0, "Cheer"}, {1, "Next"}},
                  .Apply = poses(false)});
    Banners->OnClipEvent.Subscribe(this, [](const std::string& name) {
        name == "Cheer" ? AudioManager::Instance->PlayWaveEndSfx(1) : AudioManager::Instance->PlayWaveStartSfx(1);
    });
    return banners;
}

}  // namespace VarnikTowerDefence
