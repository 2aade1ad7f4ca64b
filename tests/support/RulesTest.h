#pragma once

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "support/SceneTest.h"

namespace VarnikTowerDefence {

// The balance, the save, the wallet, the clocks, stages and waves, with no battle and no screen. The balance document
// is a small one with round numbers (see RulesTest.cpp), so that tuning the game never breaks a test; the keys that it
// leaves out are completed when the rules start.
class RulesTest : public SceneTest {
protected:
    RulesTest();

    // Before StartRules: sets a key path of the document to a JSON text.
    void Tune(std::string_view path, std::string_view json);
    void UseShippedDocument();
    // Gives each key that the game reads and the document lacks the least value that the game takes.
    void CompleteDocument();
    // Loads a scene of the rules and whatever `more` adds, and starts the rules from the stored save.
    void StartRules(std::function<void()> more = {});
    // The program dies without a word: only what was flushed is left.
    void Crash();

    static void AddRules();
    static void InitRules();
    static metaManager& Balance() { return *metaManager::current; }
    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance; }
    static SaveData& Saved() { return *Saves().SaveData(); }

    Json mDocument;
};

}  // namespace VarnikTowerDefence
