/*
 * Builds a late game in two launches: the first creates an ordinary save, which is then edited and
 * stored, and the second starts from it. From there all game time goes through Step, which moves
 * the manual clock by a sixtieth of a second and steps the scene, so a run doesn't depend on the
 * speed of the machine. Pass, WaitForStartUp and Crowd are loops around Step, while Draw leaves
 * the clock alone.
 */
#include "LateGame.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/PoolManager.h"
#include "engine/draw/Painter.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/desktop/SdlWindow.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr int LateStage = 810, TowerLevel = 3000;
constexpr double WalkingSpeed = 1, SecondsOnTheRoad = 20;

void MakeLate(SaveData& save) {
    save.PData.CurrentGamePhase = GamePhase::GameStart;
    save.StageDat = {LateStage, StageController::CalculateTotalLevel(LateStage, 1), LateStage, 1};
    for (MapData& map : save.World.Maps) {
        // Only the last map is a battleground; the address comparison picks it out.
        map.MapMode = &map == &save.World.Maps.back() ? MapModeType::BattleGround : MapModeType::Village;
        map.IsPopupShowed = map.IsPrestigeHelpShowed = true;
        for (MapObjectData& building : map.MapObjects) building.IsNew = false, building.IsSoftUnlocked = true;
    }
    for (CardData& card : save.Cards) card.Unlocked = true;
    // Emptied first, so that spots already in the save don't appear twice.
    save.TowerPoints.clear();
    using enum TowerType;
    // The spot moves on only after both entries are stored, so each tower shares its number with
    // its point: arrow gets 0 and rocket gets 6.
    for (int spot = 0; const TowerType type : {arrow, cannon, ice, poison, musketeer, elf, rocket}) {
        save.TowerPoints.push_back({spot, true});
        save.Towers.push_back({spot++, type, TowerLevel});
    }
}

}  // namespace

LateGame::LateGame()
    : mFolder(std::filesystem::temp_directory_path() / ("plomwick-" + Platform::Files::NewSecret())),
      mProfile({mFolder, mFolder}),
      mClock(Platform::InstallHeadless().Time) {
    // A fixed seed, set before the first launch, gives every run the same random sequence.
    SharedRandom().Seed(1);
    Launch();
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    saves.SetAllTutorialsAsCompleted();
    for (const EnemyKind& kind : EnemyKind::LoadAll()) saves.SetNewOpenedEnemy(kind.Id);
    // Quitting comes before the edits, so nothing that it stores can replace them. The manager
    // stays usable until reset() shuts the scene down, so the edited save has to be written before
    // that.
    mGame->Quit();
    MakeLate(*saves.SaveData());
    saves.Save();
    mGame.reset();
    Launch();
}

// The game goes first, since it releases its textures while the display is still there. The folder
// goes last, because the game's databases are in it.
LateGame::~LateGame() {
    mGame.reset();
    Platform::Uninstall<Platform::Display>();
    std::filesystem::remove_all(mFolder);
}

void LateGame::Launch() {
    mGame.emplace(mProfile);
    WaitForStartUp();
}

void LateGame::Close() {
    mGame->Quit();
    mGame.reset();
}

void LateGame::Step() {
    mClock.Advance(1. / 60);
    Scene::Step();
}

void LateGame::Pass(double seconds) {
    // Rounds to whole frames: 0.1 s makes 6 steps, and anything under half a frame makes none.
    for (auto frames = std::llround(seconds * 60); frames > 0; --frames) Step();
}

void LateGame::WaitForStartUp() {
    // A pending load is checked first, since the controller of the scene about to be replaced may
    // still say that it has started up. The null check has to come before HasStartedUp.
    while (Scene::IsLoadPending() || !CoreGameController::Instance || !CoreGameController::Instance->HasStartedUp())
        Step();
}

void LateGame::Crowd(int enemies) {
    Pass(3);
    WaveManager& waves = *WaveManager::Instance;
    waves.CancelCalls();
    waves.RemoveAllEnemies();
    std::vector<Template> walkers;
    // The lookup is dereferenced without a check for the end, so every walker kind needs an entry
    // in EnemyTemplates. AddBattle fills that list from the same LoadAll.
    for (const EnemyKind& kind : EnemyKind::LoadAll())
        if (kind.Class == EnemyClass::Walker)
            walkers.push_back(std::ranges::find(waves.EnemyTemplates, kind.Id, &EnemyTemplate::EnemyType)->Recipe);
    for (int count = 0; count < enemies; ++count) {
        const RowPosition row = count % 2 == 0 ? RowPosition::Left : RowPosition::Right;
        Enemy& enemy = *PoolManager::Create(walkers[count % walkers.size()])->Get<Enemy>();
        waves.TempEnemies.emplace_back(&enemy);
        enemy.Init(StageController::Instance->TotalLevel(), std::numeric_limits<double>::max());
        enemy.Go(MapManager::Instance->GetStartWayPoint(row), row, WalkingSpeed);
        // Spreads the arrivals over 20 seconds whatever the number: 200 enemies come 6 frames
        // apart, 40 come 30 frames apart.
        Pass(SecondsOnTheRoad / enemies);
    }
}

int LateGame::Draw() {
    using namespace Platform;
    // The window opens on the first draw only, so benchmarks that never draw run without one.
    if (!Has<Display>()) Install<Display>(std::make_unique<SdlWindow>(540, 960));
    const int batches = DrawScene();
    // The cast throws if some other kind of display was installed beforehand.
    dynamic_cast<SdlWindow&>(Get<Display>()).Finish();
    return batches;
}

}  // namespace VarnikTowerDefence
