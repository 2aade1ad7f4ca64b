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
}  // namespace

void PressablePopup::BuildBubble(const Node& content) {
    CanvasParent = Add(SpringsIn(Tappable(Bubble(content, Align::Start)))
                           .Bind(EmergencyCloseButton)
                           .AtY(Align::Start)
                           .Margin(40, 290, 40, 0)
                           .Hidden());
}

void PressablePopup::OnStarted() {
    EmergencyCloseButton->OnClick.Subscribe(this, &PressablePopup::Close);
}

void EnemyPressablePopup::Build() {
    BuildBubble(Row(Icon({}, 84).Bind(EnemyIcon), PaperText("", 30).Bind(InfoText)).Gap(14));
}

void EnemyPressablePopup::Open(int enemyId) {
    InfoText->SetText("Health : " + Extensions::ToStringNotation(WaveManager::Instance->GetEnemyHealth(enemyId)));
    EnemyIcon->Picture = TowerVisualManager::Instance->GetObjectiveSprite(enemyId);
    CanvasParent->Show();
}

void BossPressablePopup::Build() {
    BuildBubble(Row(Icon("icons/skull", 56), PaperText("", 30).Bind(InfoText)).Gap(14));
}

void BossPressablePopup::Open(int enemyId) {
    const auto* boss = TowerVisualManager::Instance->GetObjective(enemyId);
    InfoText->SetText(boss ? boss->EnemyName : "");
    CanvasParent->Show();
}

void GoldPressablePopup::Build() {
    BuildBubble(Column(PaperText("On their own, your towers can earn gold for", 22).Bind(InfoTextGold),
                       StatRow(Icon("icons/clock", 44), PaperText("Time", 24), PaperText().Bind(InfoTextTime)),
                       StatRow(Icon("icons/battle", 44), PaperText("Waves", 24), PaperText().Bind(InfoTextWave)),
                       Row(Icon("icons/items", 44), Paragraph("", 22).Bind(InfoTextActiveItems)).Gap(10))
                    .Gap(10)
                    .Width(540));
}

void GoldPressablePopup::Open() {
    metaManager& meta = *metaManager::current;
    const int reducerLevel = GlobalMetaController::Instance->GetLevel(GlobalMetaType::EnemyHealthReducer);
    int waves = 0;
    double gold = 0;
    meta.calculateSkipStage(StageController::Instance->TotalLevel(), 1.0, reducerLevel, waves, gold);
    const int minutes = SaturatingInt(static_cast<float>(meta.getIntMeta("global:offlineWaveTimeSeconds")) / 60 *
                                      static_cast<float>(waves));
    const std::string hours = minutes >= 60 ? fmt::format("{} hours,", minutes / 60) : "";
    InfoTextTime->SetText(waves <= FewWaves ? "..." : fmt::format("{}{} minutes", hours, minutes % 60));
    InfoTextWave->SetText(waves <= FewWaves ? "..." : fmt::format("{} waves", waves));

    const auto names = ActivePeriodicItemsManager::Instance->GetActivePeriodicItems();
    InfoTextActiveItems->SetText(names.empty() ? "No Item In Use" : fmt::format("{}", fmt::join(names, ", ")));
    CanvasParent->Show();
}

}  // namespace VarnikTowerDefence
