#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class BossObjectiveItem;
class ObjectiveItem;
struct Stage;
class WaveIndicator;
struct Condition;

// The stage bar, the wave's objectives or its boss bar, and the banners between waves.
class StageUI : public Component {
public:
    static inline Handle<StageUI> Instance;

    void DisableObjectives();
    void InitWaveBar();
    void SetWaveBar(const Stage& stage);
    void CompleteWaveIndicator(const Stage& stage);
    void SetObjectives(const std::vector<Condition>& conditions, const Stage& stage);
    void SetBossObjective(int enemyId, double bossHealth);
    void UpdateObjectiveItem(int enemyType, int killedCount, int leftCount, bool completed);
    Vec2 GetObjectiveItemIconPosition(int enemyType) const;
    void UpdateBossHealth(double health);
    void OnFillBossHealthBar();
    void ShowBossCallButton();
    void OnCallBossButton();

    void Build() override;
    void OnCreated() override;

    Template WaveIndicatorTemplate;
    int IndicatorCount = 0;
    std::vector<Handle<WaveIndicator>> CurrentWaveIndicators;
    Handle<Label> CurrentStage, NextStage, StageCompleteText, CurrentWaveText, WaveCompleteText;
    Handle<GameObject> ObjectivesParent, LastStageNote;
    Handle<BossObjectiveItem> CBossObjectiveUiItem;
    Handle<GameObject> CallBossButtonObject;
    std::vector<Handle<ObjectiveItem>> ObjectiveItems;
    // Its triggers are "completeTrigger" and "stageComplete".
    Handle<Animator> Banners;

private:
    Node BuildStageBar();
    // One a wave, the last one the boss's, spaced out on the bar.
    void MakeWaveIndicators(int count);
    Node BuildBanners();
    void WriteWaveTexts();
    WaveIndicator* IndicatorAt(int index) const;
    ObjectiveItem* RowOf(int enemyType) const;

    Handle<GameObject> mStageBar, mEndStar;
};

}  // namespace VarnikTowerDefence
