#include "battle/waves/Wave.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace VarnikTowerDefence {

void Sample::CountSentEnemy() {
    ++SentEnemyCount;
    CurrentFormation.AnyEnemySent = true;
    if (++CurrentFormation.CurrentSentEnemies >= CurrentFormation.FormationCapacity) CurrentFormation = {FormationType};
}

void Wave::AddCondition(int enemyType, int amount) {
    const auto found = std::ranges::find(Conditions, enemyType, &Condition::EnemyType);
    if (found == Conditions.end())
        Conditions.push_back({enemyType, amount});
    else
        found->EnemyAmount = Engine::SaturatingAdd(found->EnemyAmount, amount);
}

bool Wave::AreConditionsMet() const {
    return std::ranges::all_of(Conditions, &Condition::IsMet);
}

std::size_t Wave::GetNextSample(std::size_t finished) {
    Samples[finished].SentEnemyCount = 0;
    if (!Samples[finished].IsSampleLooping) {
        Samples.erase(Samples.begin() + static_cast<std::ptrdiff_t>(finished));
        return 0;
    }
    if (finished + 1 < Samples.size()) return finished + 1;
    WaveIsRestartedOneTime = true;
    return 0;
}

}  // namespace VarnikTowerDefence
