/*
 * Builds the bubbles that explain an enemy, a boss or the gold, hangs them under the pressed
 * widget and fills them with current values. The base class keeps the bubble and its tail, while
 * each subclass passes its content to BuildBubble and shows it in Open. Build has to run before
 * PointAt and OnStarted, which use what BuildBubble sets.
 */
#include "hud/info/PressablePopup.h"

#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/TowerVisualManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
// An estimate of this many waves or fewer isn't worth showing.
constexpr int FewWaves = 5;
constexpr float EdgeMargin = 6, TailLength = 24;
}  // namespace

void PressablePopup::BuildBubble(const Node& content, float width) {
    const Node bubble = Bubble(content, Align::Start).Width(width);
    // This relies on Bubble adding the tail as its last child.
    mTail = bubble.Object()->Child(bubble.Object()->ChildCount() - 1);
    CanvasParent = Add(SpringsIn(Tappable(bubble)).Bind(EmergencyCloseButton).AtY(Align::Start).Hidden());
    mWidth = width;
}

// Centres the bubble on the pressed widget as far as the screen allows, and lets the tail make up
// the difference. On a screen 720 units wide, a bubble of 600 can shift by (720 - 600) / 2 - 6 =
// 54; for a widget 200 right of the centre, the bubble goes to 54 and its tail to 146.
void PressablePopup::PointAt(const Widget& pressed) {
    const Widget& screen = *Object().AsWidget();
    const Rect pixels = screen.ScreenRect();
    // Turns pixels into the screen's own units: 200 of 1000 pixels on a screen 720 wide make 144.
    const float x = (pressed.ScreenRect().Centre().X - pixels.Centre().X) / pixels.Size().X * screen.Extent().X;
    // Kept from going below 0, as std::clamp needs a lower bound no greater than the upper; a
    // bubble too wide for the screen stays centred.
    const float reach = std::max((screen.Extent().X - mWidth) / 2 - EdgeMargin, 0.f);
    CanvasParent->LocalPosition.X = std::clamp(x, -reach, reach);
    mTail->LocalPosition.X = x - CanvasParent->LocalPosition.X;
    // The margin of the HUD, and so the place of what is pressed, depends on the screen's shape.
    CanvasParent->AsWidget()->Margin.Top =
        (pixels.Max.Y - pressed.ScreenRect().Min.Y) / pixels.Size().Y * screen.Extent().Y + TailLength;
}

void PressablePopup::OnStarted() {
    EmergencyCloseButton->OnClick.Subscribe(this, &PressablePopup::Close);
}

void EnemyPressablePopup::Build() {
    BuildBubble(Row(Icon({}, 84).Bind(EnemyIcon), PaperText("", 28).Bind(InfoText)).Gap(14), 390);
}

void EnemyPressablePopup::Open(int enemyId) {
    InfoText->SetText("Health : " + Extensions::ToStringNotation(WaveManager::Instance->GetEnemyHealth(enemyId)));
    EnemyIcon->Picture = TowerVisualManager::Instance->GetObjectiveSprite(enemyId);
    CanvasParent->Show();
}

void BossPressablePopup::Build() {
    BuildBubble(Row(Icon("icons/skull", 56), PaperText("", 28).Bind(InfoText)).Gap(14), 440);
}

void BossPressablePopup::Open(int enemyId) {
    // An id without an objective leaves the name empty, but the bubble still opens.
    const auto* boss = TowerVisualManager::Instance->GetObjective(enemyId);
    InfoText->SetText(boss ? boss->EnemyName : "");
    CanvasParent->Show();
}

void GoldPressablePopup::Build() {
    BuildBubble(Column(PaperText("How far your towers get without you", 22).Bind(InfoTextGold),
                       StatRow(Icon("icons/clock", 44), PaperText("Time", 24), PaperText().Bind(InfoTextTime)),
                       StatRow(Icon("icons/battle", 44), PaperText("Waves", 24), PaperText().Bind(InfoTextWave)),
                       Row(Icon("icons/items", 44), Paragraph("", 22).Bind(InfoTextActiveItems)).Gap(10))
                    .Gap(10)
                    .FillX(),
                600);
}

void GoldPressablePopup::Open() {
    metaManager& meta = *metaManager::current;
    const int reducerLevel = GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer);
    int waves = 0;
    double gold = 0;
    meta.calculateSkipStage(StageController::Instance->TotalLevel(), 1.0, reducerLevel, waves, gold);
    // The division is done in floats, as 30 / 60 would be 0 in whole numbers. At 30 seconds a
    // wave, 150 waves make 75 minutes, split below into 1 hour and 15 minutes.
    const int minutes = SaturatingInt(static_cast<float>(meta.getIntMeta("global:offlineWaveTimeSeconds")) / 60 *
                                      static_cast<float>(waves));
    const std::string hours = minutes >= 60 ? fmt::format("{} hours,", minutes / 60) : "";
    // Time and waves share one limit: 5 waves hide both, and 6 show both.
    InfoTextTime->SetText(waves <= FewWaves ? "..." : fmt::format("{}{} minutes", hours, minutes % 60));
    InfoTextWave->SetText(waves <= FewWaves ? "..." : fmt::format("{} waves", waves));

    const auto names = ActivePeriodicItemsManager::Instance->GetActivePeriodicItems();
    InfoTextActiveItems->SetText(names.empty() ? "No Item In Use" : fmt::format("{}", fmt::join(names, ", ")));
    CanvasParent->Show();
}

}  // namespace VarnikTowerDefence
