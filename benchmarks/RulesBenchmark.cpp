/*
 * Times the offline calculation and the saving of a game, neither of which needs a battle on
 * screen. Each benchmark first builds a Rules object, which sets up a small scene of managers, and
 * then reaches those managers through their static pointers. The object therefore has to live
 * until the benchmark ends, when its destructor takes scene, database and folder down again.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "platform/Headless.h"
#include "platform/Registry.h"
#include "platform/desktop/SqlitePreferences.h"

namespace VarnikTowerDefence {
namespace {

// The rules on the shipped balance document, saving to a real database in a temporary folder.
class Rules {
public:
    Rules() {
        // The database can't be created in a folder that doesn't exist. mFolder is ready here
        // although it's declared last, as members are initialised before the constructor's body.
        std::filesystem::create_directories(mFolder);
        Platform::InstallHeadless();
        // Has to follow InstallHeadless, whose preferences live in memory only; otherwise saving
        // wouldn't touch the disk.
        Platform::Install<Platform::Preferences>(
            std::make_unique<Platform::SqlitePreferences>(mFolder / "preferences.db"));
        Scene::Register("rules", [] {
            Scene::Add<SaveLoadManager>("SaveLoadManager");
            Scene::Add<GlobalMetaController>("GlobalMetaController");
            Scene::Add<StageController>("StageController");
            Scene::Add<waveGenerator>("waveGenerator");
            Scene::Add<metaManager>("metaManager");
        });
        Scene::Load("rules");
        // Load only asks for the scene. This step builds it, and the static pointers used below
        // are set from then on.
        Scene::Step();
        waveGenerator::current->Init();
        SaveLoadManager::Instance->TryLoad();
        GlobalMetaController::Instance->Init();
    }
    // The scene goes before the preferences it saves to, and the database is closed before its
    // folder is deleted.
    ~Rules() {
        Scene::Shutdown();
        Platform::Uninstall<Platform::Preferences>();
        std::filesystem::remove_all(mFolder);
    }

private:
    const std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / fmt::format("plomwick-benchmark-{}", getpid());
};

// The worst case: towers that beat every wave, on fast forward, with no wave cached. Budget: 50 ms.
void TwoDaysAway(benchmark::State& state) {
    const Rules rules;
    metaManager& balance = *metaManager::current;
    constexpr double minutes = 48 * 60;
    // Damage equal to the health per second of wave 5490 is what lets the towers beat the waves on
    // the way.
    const double damage = balance.getWaveHPS(5490);
    double gold = 0;
    int waves = 0;
    for (auto _ : state) {
        // Belongs inside the loop: later iterations would otherwise find the waves that the first
        // one had cached.
        balance.initMobileDynamicProgramming();
        balance.calculateOfflineMeta(1, minutes, 0, 0, minutes, 0, damage, gold, waves);
    }
    state.counters["waves"] = waves;
}
BENCHMARK(TwoDaysAway)->Unit(benchmark::kMillisecond);

// A late game, with that many events in its statistics. Budget: 5 ms.
void Save(benchmark::State& state) {
    const Rules rules;
    SaveLoadManager& save = *SaveLoadManager::Instance;
    for (int card = 0; card < 25; ++card) save.TryAddNewCard(fmt::format("card_{}", card), true);
    for (int item = 0; item < 18; ++item) save.TryAddItem(fmt::format("item_{}", item), true, 1);
    // One id serves as spot, tower type and map, so seven rounds give seven towers of different
    // types.
    for (int id = 0; id < 7; ++id) {
        save.SetTowerPoint(id, true);
        save.AddNewTower(id, static_cast<TowerType>(id), 4000);
        save.SaveData()->World.Maps.push_back({.Id = id, .MapObjects = {{}, {}}});
    }
    for (int event = 0; event < state.range(0); ++event) save.SetNewStatEvent(StatEventType::ItemUsed, "GoldBag");

    for (auto _ : state) {
        // The gold changes each time, so no two saves in a row hold the same data.
        save.SetGold(save.SaveData()->CurData.Gold + 1);
        save.TrySave();
    }
}
// Real time, because waiting for the disk doesn't show up as CPU time.
BENCHMARK(Save)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace VarnikTowerDefence
