/*
 * Runs the stage display: the wave indicators, the stage numbers, the kill goals and the boss's
 * bar and call button. Kill goals and the boss goal each start from DisableObjectives, so setting
 * one clears the other. Updates then find their row by enemy type. InitWaveBar makes the
 * indicators and must run before SetWaveBar marks them.
 */
#include "hud/stage/StageUI.h"

#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/TowerVisualManager.h"
#include "data/balance/metaManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/stage/BossObjectiveItem.h"
#include "hud/stage/ObjectiveItem.h"
#include "hud/stage/WaveIndicator.h"
#include "online/purchases/PackOfferManager.h"

namespace VarnikTowerDefence {

void StageUI::OnCreated() {
    Instance = this;
    CallBossButtonObject->Get<Button>()->OnClick.Subscribe(this, &StageUI::OnCallBossButton);
    DisableObjectives();
}

// Resets the rows as well as hiding their parent, so RowOf no longer finds goals from before.
void StageUI::DisableObjectives() {
    ObjectivesParent->Hide();
    for (ObjectiveItem* row : ObjectiveItems) row->ResetObjectiveItem();
    CBossObjectiveUiItem->Object().Hide();
    CallBossButtonObject->Hide();
}

void StageUI::WriteWaveTexts() {
    const std::string text = fmt::format("Wave {}", StageController::Instance->TotalLevel());
    CurrentWaveText->SetText(text);
    // A banner that is up goes on naming what was won.
    if (!Banners->IsPlaying("wave")) WaveCompleteText->SetText(text);
}

// Gives null outside the range, which lets callers use it as the end of a loop or skip a missing
// indicator.
WaveIndicator* StageUI::IndicatorAt(int index) const {
    return index >= 0 && index < std::ssize(CurrentWaveIndicators) ? CurrentWaveIndicators[index].Get() : nullptr;
}

ObjectiveItem* StageUI::RowOf(int enemyType) const {
    for (ObjectiveItem* row : ObjectiveItems)
        if (row->IsActive && row->EnemyId() == enemyType) return row;
    return nullptr;
}

void StageUI::InitWaveBar() {
    IndicatorCount = metaManager::current->getWaveCount();
    // Indicators are made again only when the number of waves has changed; otherwise they are just
    // set up anew.
    if (IndicatorCount != std::ssize(CurrentWaveIndicators)) MakeWaveIndicators(IndicatorCount);
    WriteWaveTexts();
    // The one without a successor is the boss: 5 indicators read 1, 2, 3, 4 and Boss.
    for (int index = 0; WaveIndicator* indicator = IndicatorAt(index); ++index)
        indicator->Init(IndicatorAt(index + 1) ? std::to_string(index + 1) : "Boss");
}

void StageUI::SetWaveBar(const Stage& stage) {
    CurrentStage->SetText(std::to_string(stage.StageIndex));
    // A stage banner that is up keeps its text, as the new stage would change the number it
    // announces.
    if (!Banners->IsPlaying("stage")) StageCompleteText->SetText(fmt::format("Stage {} COMPLETED!", stage.StageIndex));
    // The saturating sum keeps the largest stage index from overflowing.
    NextStage->SetText(std::to_string(SaturatingAdd(stage.StageIndex, 1)));
    // On the last stage the star and the note take the place of the next stage's number.
    const bool last = stage.StageIndex >= metaManager::current->getLastStage();
    NextStage->Object().SetActive(!last);
    mEndStar->SetActive(last);
    LastStageNote->SetActive(last);
    WriteWaveTexts();
    // Waves count from 1 and wrap round by stage: with 5 indicators, wave 7 gives 6 % 5, so index
    // 1 is focused and index 0 is completed below. The maximum avoids dividing by zero when there
    // are no indicators.
    const int focused = (stage.WaveIndex - 1) % std::max(IndicatorCount, 1);
    if (WaveIndicator* indicator = IndicatorAt(focused)) indicator->Focus();
    for (int index = 0; index < focused && IndicatorAt(index); ++index) IndicatorAt(index)->OnComplete();
}

// Marks the wave that has just ended; an index without an indicator is passed over.
void StageUI::CompleteWaveIndicator(const Stage& stage) {
    if (WaveIndicator* indicator = IndicatorAt(stage.WaveIndex - 1)) indicator->OnComplete();
    CBossObjectiveUiItem->Object().Hide();
}

void StageUI::SetObjectives(const std::vector<Condition>& conditions, const Stage&) {
    DisableObjectives();
    // Goals beyond the number of rows are logged and left out, while those that fit are still
    // shown.
    if (conditions.size() > ObjectiveItems.size()) Log::Error("Condition count can't be greater then 5.");
    for (std::size_t index = 0; index < std::min(conditions.size(), ObjectiveItems.size()); ++index) {
        const Condition& condition = conditions[index];
        ObjectiveItems[index]->InitObjectiveItem(condition.EnemyType, condition.EnemyAmount,
                                                 TowerVisualManager::Instance->GetObjectiveSprite(condition.EnemyType));
    }
    // Shown last, when every row in use has been filled.
    ObjectivesParent->Show();
}

void StageUI::SetBossObjective(int enemyId, double bossHealth) {
    DisableObjectives();
    // Init also shows the bar, which DisableObjectives has just hidden.
    CBossObjectiveUiItem->Init(enemyId, bossHealth);
}

// A kill of a type without an active row changes nothing.
void StageUI::UpdateObjectiveItem(int enemyType, int killedCount, int leftCount, bool completed) {
    if (ObjectiveItem* row = RowOf(enemyType)) row->UpdateObjectiveItem(killedCount, leftCount, completed);
}

Vec2 StageUI::GetObjectiveItemIconPosition(int enemyType) const {
    const ObjectiveItem* row = RowOf(enemyType);
    // A type without an active row gives the zero vector, so callers can't tell it from an icon at
    // that place.
    return row ? row->EnemyIcon->Object().Position().XY() : Vec2{};
}

void StageUI::UpdateBossHealth(double health) {
    CBossObjectiveUiItem->UpdateBossHealth(health);
}

// Refills before showing, so the bar appears full.
void StageUI::OnFillBossHealthBar() {
    CBossObjectiveUiItem->FillHealthBar();
    CBossObjectiveUiItem->Object().Show();
}

// The call button takes the place of the boss's bar until it is clicked.
void StageUI::ShowBossCallButton() {
    CBossObjectiveUiItem->Object().Hide();
    CallBossButtonObject->Show();
    PackOfferManager::Instance->TryShowOffer();
}

void StageUI::OnCallBossButton() {
    // Hidden before the call, so anything OnCallBossBack shows afterwards stays shown.
    CallBossButtonObject->Hide();
    WaveManager::Instance->OnCallBossBack();
}

}  // namespace VarnikTowerDefence
