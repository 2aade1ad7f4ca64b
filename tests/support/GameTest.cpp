/*
 * Runs the whole main scene for a test and brings it into a chosen state by editing the save and
 * starting again. StartOnboarded goes through Restart, Restart through CrashAndRestart, and that
 * ends in StartGame, which waits for the controller to start up. The flushed copy of the store is
 * what carries state from one run to the next.
 */
#include "support/GameTest.h"

#include "app/scenes/MainScene.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

GameTest::~GameTest() {
    MapManager::SetNewMapOpened(false);
}

void GameTest::StartGame() {
    LoadScene(App::BuildMainScene);
    ASSERT_TRUE(PassUntil([] { return CoreGameController::Instance->HasStartedUp(); }, 1));
}

void GameTest::StartOnboarded(const Preparation& prepare) {
    StartGame();
    SaveLoadManager::Instance->SetAllTutorialsAsCompleted();
    for (const EnemyKind& kind : EnemyKind::LoadAll()) SaveLoadManager::Instance->SetNewOpenedEnemy(kind.Id);
    Restart([&](SaveData& save) {
        save.PData.CurrentGamePhase = GamePhase::GameStart;
        save.CurData.Gold = 0;
        if (prepare) prepare(save);
    });
}

void GameTest::Restart(const Preparation& prepare) {
    Scene::Quit();
    if (prepare) {
        prepare(Saved());
        SaveLoadManager::Instance->Save();
    }
    // CrashAndRestart keeps only what was flushed, so without this the prepared save would be
    // lost.
    mPlatform.Stored.Flush();
    CrashAndRestart();
}

void GameTest::CrashAndRestart() {
    // Copied before Shutdown, so that nothing written while the scene is torn down survives.
    const auto flushed = mPlatform.Stored.Flushed;
    Scene::Shutdown();
    MapManager::SetNewMapOpened(false);
    mPlatform.Stored.Values = mPlatform.Stored.Flushed = flushed;
    StartGame();
}

bool GameTest::PassUntil(const std::function<bool()>& done, double seconds) {
    // Counts 60 steps to a second: 0.5 allows 30 at most, and a condition that already holds takes
    // none.
    for (int frame = 0; frame < seconds * 60 && !done(); ++frame) Step();
    return done();
}

void GameTest::PlaceTower(SaveData& save, int spot, TowerType type, int level) {
    std::erase_if(save.TowerPoints, [spot](const TowerPointData& point) { return point.Id == spot; });
    save.TowerPoints.push_back({spot, true});
    save.Towers.push_back({spot, type, level});
}

void GameTest::GoToStage(SaveData& save, int stage, int wave) {
    save.StageDat = {stage, StageController::CalculateTotalLevel(stage, wave), stage, wave};
}

}  // namespace VarnikTowerDefence
