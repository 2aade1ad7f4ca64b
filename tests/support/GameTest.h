#pragma once

#include "data/save/SaveLoadManager.h"
#include "support/SceneTest.h"

namespace VarnikTowerDefence {

// The real main scene with the shipped balance document, headless and without art.
class GameTest : public SceneTest {
protected:
    using Preparation = std::function<void(SaveData&)>;

    ~GameTest() override;

    // From whatever is stored, which at first is nothing.
    void StartGame();
    // Past the onboarding and its lessons, with every kind of enemy met, no gold and no tower, so that no wave comes
    // by itself. `prepare` changes that save before the game starts from it.
    void StartOnboarded(const Preparation& prepare = {});
    // Closes the game as a player would, lets `prepare` change the save, and starts again.
    void Restart(const Preparation& prepare = {});
    // The program dies without a word, and starts again from what was flushed.
    void CrashAndRestart();
    // False if it doesn't hold within that many seconds.
    bool PassUntil(const std::function<bool()>& done, double seconds);

    static SaveData& Saved() { return *SaveLoadManager::Instance->SaveData(); }
    // For preparations.
    static void PlaceTower(SaveData& save, int spot, TowerType type, int level);
    static void GoToStage(SaveData& save, int stage, int wave = 1);
};

}  // namespace VarnikTowerDefence
