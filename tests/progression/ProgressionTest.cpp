/*
 * Sets up the card and quest rules for the tests, with a short table of upgrade costs tuned before
 * any start.
 */
#include "progression/ProgressionTest.h"

#include "progression/quests/QuestManager.h"

namespace VarnikTowerDefence {

ProgressionTest::ProgressionTest() {
    Tune("cardMeta:MaxCardLevel", "5");
    Tune("cardMeta:RequiredCardsTable", "[2, 4, 10]");
}

void ProgressionTest::Start() {
    StartRules([] {
        Scene::Add<CardManager>("CardManager");
        Scene::Add<QuestManager>("QuestManager");
    });
    Cards().Init();
    QuestManager::Instance->Init(Saved().CurrentQuestIndex);
}

void ProgressionTest::Restart() {
    // Saved first, because Start builds the managers anew and reads their state from the save.
    Saves().Save();
    Start();
}

}  // namespace VarnikTowerDefence
