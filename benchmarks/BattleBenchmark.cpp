/*
 * Times a crowded battle with and without its drawing, then a scene reload, and samples the heap
 * over long runs. Every benchmark builds its own LateGame before its loop, so preparing the save
 * and the crowd isn't timed. Frame times and shot counts are gathered into counters after the
 * loop; only the early heap sample is taken inside it.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "LateGame.h"
#include "battle/CoreGameController.h"
#include "battle/waves/WaveManager.h"
#include "data/util/PoolManager.h"
#include "towers/projectiles/Projectile.h"

namespace VarnikTowerDefence {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int Frames = 1200;

// Takes a copy, so sorting leaves the caller's order alone. The index rounds down: 1200 values at
// 99 percent give 1199 * 99 / 100 = 1187, which leaves 12 slower ones. Needs at least one value,
// because size() - 1 wraps around on an empty vector.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

// Adds the bytes in use in malloc's arenas to those in separately mapped blocks. Memory that was
// freed but is still held by the allocator isn't counted.
double HeapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Shows that the battle was still raging at the end.
void CountTheField(benchmark::State& state) {
    // A paused battle would do next to no work and report flattering times, so the run is marked
    // as failed.
    if (!CoreGameController::Instance->IsGamePlaying()) state.SkipWithError("the battle is paused");
    state.counters["enemies"] = static_cast<double>(WaveManager::Instance->GetCurrentEnemies().size());
    state.counters["shots"] = static_cast<double>(
        std::ranges::count_if(PoolManager::Instance->Object().GetAllInChildren<Projectile>(), &Projectile::IsRunning));
}

// Budget: 1 ms.
void BattleLogic(benchmark::State& state) {
    LateGame game;
    game.Crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) game.Step();
    CountTheField(state);
}
// 3 * 1200 = 3600 steps of a sixtieth of a second: one minute of battle.
BENCHMARK(BattleLogic)->Arg(200)->Iterations(3 * Frames)->Unit(benchmark::kMillisecond);

// Logic and picture; the CPU column includes a software rasteriser's threads. Budget: 30 batches, and 16 ms at the
// 99th percentile.
void BattleFrame(benchmark::State& state) {
    LateGame game;
    game.Crowd(static_cast<int>(state.range(0)));
    // The first draw also opens the window, so it's done before the timing starts. Its batches
    // still count towards the maximum.
    int batches = game.Draw();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = Steady::now();
        game.Step();
        batches = std::max(batches, game.Draw());
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    CountTheField(state);
    state.counters["batches"] = batches;
    state.counters["p50_ms"] = Percentile(milliseconds, 50);
    state.counters["p99_ms"] = Percentile(milliseconds, 99);
}
BENCHMARK(BattleFrame)->Arg(40)->Arg(200)->Iterations(Frames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Until the new scene has started up. Budget: 100 ms.
void SceneReload(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        Scene::Reload();
        game.WaitForStartUp();
    }
}
BENCHMARK(SceneReload)->Unit(benchmark::kMillisecond);

// Runs `round` once an iteration, and reports the heap after the first tenth of them and after the last.
void WatchHeap(benchmark::State& state, const std::function<void()>& round) {
    for (benchmark::IterationCount done = 0; auto _ : state) {
        round();
        // With 100 iterations the early sample follows the 10th, with 10 the first. Below 10 the
        // quotient is 0, which `done` never equals, so a benchmark that uses this needs at least
        // 10 iterations.
        if (++done == state.max_iterations / 10) state.counters["early_kB"] = HeapKilobytes();
    }
    state.counters["late_kB"] = HeapKilobytes();
}

void HeapOverPrestiges(benchmark::State& state) {
    LateGame game;
    WatchHeap(state, [&] {
        // The handle turns false once this run's controller is gone. Stepping until then keeps
        // WaitForStartUp from being satisfied by the old controller, which has already started up.
        const Handle<CoreGameController> run = CoreGameController::Instance;
        run->MakePrestige(1);
        while (run) game.Step();
        game.WaitForStartUp();
        CoreGameController::Instance->PayPrestigeOrbs(1);
        game.Pass(1);
    });
}
BENCHMARK(HeapOverPrestiges)->Iterations(100)->Unit(benchmark::kMillisecond);

void HeapOverHoursOfBattle(benchmark::State& state) {
    LateGame game;
    // An hour is 3600 * 60 = 216,000 steps, and the ten iterations make ten hours.
    WatchHeap(state, [&] { game.Pass(3600); });
    CountTheField(state);
}
BENCHMARK(HeapOverHoursOfBattle)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace VarnikTowerDefence
