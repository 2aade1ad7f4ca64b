// Walking the enemies, counting kills, and ending a wave.
#include "battle/waves/WaveManager.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemySoul.h"
#include "data/util/PoolManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// A node counts as reached from this close.
constexpr float ArrivalDistance = 0.1f;
// Lets the last kill's marker reach its objective.
constexpr float WaveEndDelay = 1;

}  // namespace

void WaveManager::OnFrame() {
    if (StopEnemyActions || IsGamePaused) return;
    // Backwards, as an enemy may leave the list in its own step.
    for (std::size_t index = TempEnemies.size(); index-- > 0;) {
        Enemy* enemy = TempEnemies[index];
        if (!enemy) continue;
        if (Prestige)
            enemy->FleeTowards(MapManager::Instance->RunAwayPoint()->Position().XY());
        else if (enemy->IsActive)
            StepEnemy(*enemy);
    }
}

void WaveManager::StepEnemy(Enemy& enemy) {
    const WayPoint* node = enemy.TargetWaypoint;
    if (Distance(enemy.Object().Position().XY(), node->WayPointPosition) >= ArrivalDistance) return enemy.UpdateEnemy();
    if (!MapManager::Instance->CheckWaypointIsExit(node, enemy.CurrentRowPosition))
        return enemy.SetNextWaypoint(node->NextWaypoint);
    enemy.StartSteal();
    if (CurrentWaveFlowScheme == WaveFlowScheme::Loop || enemy.ShouldEnemyBeRemovedAfterLoop())
        StopEnemyMovement(&enemy);
}

void WaveManager::PauseWave() {
    IsGamePaused = true;
    for (Enemy* enemy : NewestFirst()) enemy->StandStill();
}

void WaveManager::UnPauseWave() {
    IsGamePaused = false;
    if (std::exchange(EnemyCreateCyleIsTriggerdInPause, false)) CreateFromSample();
}

std::vector<Enemy*> WaveManager::NewestFirst() const {
    std::vector<Enemy*> enemies(TempEnemies.rbegin(), TempEnemies.rend());
    std::erase(enemies, nullptr);
    return enemies;
}

bool WaveManager::IsEnemyValid(const Enemy* enemy) const {
    return enemy && std::ranges::find(TempEnemies, enemy, &Handle<Enemy>::Get) != TempEnemies.end();
}

double WaveManager::GetEnemyHealth(int enemyID) const {
    if (!CurrentWave) return 0;
    const auto found = std::ranges::find(CurrentWave->Samples, enemyID, &Sample::EnemySampleType);
    return found == CurrentWave->Samples.end() ? 0 : found->EnemySampleHealh;
}

bool WaveManager::CanDropChest() const {
    return !CoreGameController::Instance->IsSingleChestSystemActive ||
           StageController::Instance->StageIndex() >= StageController::Instance->MaxStage();
}

void WaveManager::StopEnemyMovement(const Enemy* enemy) {
    std::erase_if(TempEnemies, [enemy](const Handle<Enemy>& live) { return live.Get() == enemy; });
}

void WaveManager::RemoveEnemy(Enemy* enemy) {
    PoolManagerExtensions::Recycle(&enemy->Object());
}

void WaveManager::SetEnemyConditions(int enemyType, Vec3 position) {
    if (Prestige) return;
    OnEnemyKilled.Raise(false);
    if (StopEnemyActions || !CurrentWave || CurrentWave->IsBossWave || CurrentWave->AreConditionsMet() ||
        CoreGameController::Instance->IsFakeSession())
        return;

    for (Condition& condition : CurrentWave->Conditions) {
        if (condition.EnemyType != enemyType || condition.IsMet()) continue;
        const int killed = ++condition.KilledEnemyCount;
        PoolManagerExtensions::Create(EnemySoulTemplate)
            ->Get<EnemySoul>()
            ->Init(enemyType, killed, condition.IsMet(), position, condition.EnemyAmount - killed);
    }
    CallLater("CheckWaveCompleted", WaveEndDelay, [this] { CheckWaveCompleted(); });
}

void WaveManager::CheckWaveCompleted() {
    if (CurrentWave->AreConditionsMet()) ClearWave();
}

void WaveManager::SetBossAsKilled() {
    OnEnemyKilled.Raise(true);
    if (!IsCurrentWaveBossWave()) return;
    CurrentWave->IsBossKilled = true;
    ClearWave();
}

void WaveManager::ClearWave() {
    if (StopEnemyActions || CoreGameController::Instance->OnPrestige()) return;
    ClearCurrentWaveAndStop();
    CoreGameController::Instance->WaveSucceded();
}

void WaveManager::StopWave() {
    StopEnemyActions = true;
    CancelPendingSpawns();
}

void WaveManager::ClearCurrentWaveAndStop() {
    StopWave();
    KillAllEnemies();
}

void WaveManager::ClearCurrentWaveNoGold() {
    StopWave();
    KillAllEnemiesAndDontDropGold();
}

void WaveManager::KillAllEnemies() {
    for (Enemy* enemy : NewestFirst()) enemy->InstantDie(false, false);
}

void WaveManager::KillAllEnemiesAndDontDropGold() {
    for (Enemy* enemy : NewestFirst()) enemy->InstantDie(true, true);
}

void WaveManager::RemoveAllEnemies() {
    for (Enemy* enemy : NewestFirst()) enemy->DestroyEnemy();
}

}  // namespace VarnikTowerDefence
