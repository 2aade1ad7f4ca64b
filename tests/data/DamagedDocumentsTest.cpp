/*
 * Starts the game on stored documents that were mutated at random or edited by hand, and checks
 * that it plays on. A fixture builds an advanced save, quits so that it is flushed, and keeps the
 * flushed storage as the sound state. Most rounds put that state back, replace one document, crash
 * and restart the game, then let it run for a while. The balance tests go on to compare the log
 * and the balance in force with what each edit should cause, and one runs the simulator on the
 * same document.
 */
#include <sys/wait.h>

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "support/GameTest.h"
#include "support/Mutate.h"
#include "support/TempFolder.h"

namespace VarnikTowerDefence {
namespace {

// Whatever is stored, the real game starts on it and plays.
class DamagedDocuments : public GameTest {
protected:
    static constexpr int Rounds = 40;

    void SetUp() override {
        StartOnboarded([](SaveData& save) {
            GoToStage(save, 22, 4);
            PlaceTower(save, 0, TowerType::arrow, 200);
            PlaceTower(save, 1, TowerType::cannon, 180);
            save.Chests = {{105}};
            save.CurData.Gold = 1e9;
        });
        // Quitting comes before the copy, so that the copy holds the state set up above. The tests
        // look up documents in it with at(), which throws when a key is absent.
        Scene::Quit();
        mSound = mPlatform.Stored.Flushed;
    }

    std::string Damaged(const std::string& key) { return Mutated(*Json::Parse(mSound.at(key)), mDice); }

    // Every sound document is put back first, so nothing that the previous round's game wrote
    // reaches this one. The text goes straight into Flushed, because Play crashes the game and the
    // restart reads what was flushed.
    void StartOn(const std::string& key, const std::string& text) {
        mPlatform.Stored.Flushed = mSound;
        mPlatform.Stored.Flushed[key] = text;
        Play();
    }

    void Play() {
        CrashAndRestart();
        Away(3600);
        Pass(2);
        BottomMenuUI::Instance->OpenStorePage(StoreScrollType::BuyGem);
        Step(2);
    }

    decltype(mPlatform.Stored.Flushed) mSound;
    Engine::Random mDice = FuzzDice();
};

struct ProgramRun {
    int Status = -1;
    std::string Errors;
};

// The simulator beside this test, run from a folder of its own whose shipped balance document is `document`.
ProgramRun Simulate(const std::string& document) {
    namespace fs = std::filesystem;
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const TempFolder folder;
    // A copy, not a link: through a link /proc/self/exe would name the original's folder, and a
    // program that looks for its data that way would find the shipped balance document.
    fs::copy_file(programs / "plomwick-simulator", folder.Path / "plomwick-simulator");
    fs::create_directories(folder.Path / "data/MetaData");
    // MetaData is a real folder while the rest is linked, so the document written below can't
    // replace the shipped one.
    for (const auto& entry : fs::directory_iterator(programs / "data"))
        if (entry.path().filename() != "MetaData")
            fs::create_symlink(entry.path(), folder.Path / "data" / entry.path().filename());
    EXPECT_TRUE(Platform::Files::WritePrivate(folder.Path / "data/MetaData/meta.json", document));
    const int status = std::system(
        fmt::format("cd '{}' && ./plomwick-simulator </dev/null >/dev/null 2>errors", folder.Path.string()).c_str());
    // WEXITSTATUS only has a meaning when WIFEXITED holds, hence the -1. This is the status of the
    // shell, which may report a simulator killed by a signal as 128 plus the signal's number.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Platform::Files::Read(folder.Path / "errors").value_or("")};
}

}  // namespace

TEST_F(DamagedDocuments, TheSave) {
    for (int round = 0; round < Rounds; ++round) {
        // Rounds 0, 4, 8 and so on damage the device's document, 10 of the 40, and the other 30
        // the main save.
        const char* key = round % 4 ? SaveLoadManager::SaveVersion : SaveLoadManager::OfflineSaveVersion;
        ASSERT_NO_FATAL_FAILURE(StartOn(key, Damaged(key)));
    }
}

TEST_F(DamagedDocuments, TheCloudCopy) {
    for (int round = 0; round < Rounds; ++round) {
        auto copy = SaveLoadManager::GetSaveDataFromJson(Damaged(SaveLoadManager::SaveVersion));
        // Damage can leave a text that the reader rejects, and then there is no copy to take over.
        // Unlike StartOn, nothing is put back here: each accepted copy is taken over by the game
        // that the last one left.
        if (!copy) continue;
        SaveLoadManager::Instance->SetCloudSaveData(std::move(*copy));
        ASSERT_NO_FATAL_FAILURE(Play());
    }
}

TEST_F(DamagedDocuments, TheBalanceDocument) {
    for (int round = 0; round < Rounds; ++round)
        ASSERT_NO_FATAL_FAILURE(StartOn(metaManager::CacheKey, Damaged(metaManager::CacheKey)));
}

// The player is told, and what this build doesn't read is written back.
TEST_F(DamagedDocuments, ASaveOfANewerBuildPlaysOnAndKeepsWhatOnlyThatBuildReads) {
    Json save = *Json::Parse(mSound.at(SaveLoadManager::SaveVersion));
    save.Set("SaveVersionId", 2).Set("Skins", Json::Array().Push("gold"));
    StartOn(SaveLoadManager::SaveVersion, save.Dump());
    EXPECT_TRUE(Shows("saved by a newer version"));
    Scene::Quit();
    const Json written = *Json::Parse(mPlatform.Stored.Flushed.at(SaveLoadManager::SaveVersion));
    EXPECT_EQ(written["SaveVersionId"].AsInt(), 2);
    EXPECT_EQ(written["Skins"].Dump(), R"(["gold"])");
    EXPECT_EQ(written["StageDat"]["StageIndex"].AsInt(), 22);
}

// The village opens at stage 10, the store, cards and items at 3, 4 and 8, and a stage has 5 waves.
TEST_F(DamagedDocuments, ARoadThatEndsBeforeWhatTheGameNeedsIsRefusedAndTheGamePlaysOn) {
    // maxLevel counts waves, and the last stage is the last whole one: 54 / 5 gives 10, just
    // enough for the village, while 40 / 5 gives 8 and 12 / 5 gives 2. The refused rows expect
    // 1099, the end of the road in the balance that then stays in force.
    const struct {
        int MaxLevel, LastStage;
        const char* Why;
    } cases[] = {{54, 10, nullptr},
                 {40, 1099, "map:Prestige:passStage is 10, past the end of the road at stage 8"},
                 {12, 1099, "map:Prestige:passStage is 10, past the end of the road at stage 2"},
                 {3, 1099, "wave:maxLevel ends the road before the first boss"}};
    for (const auto& [maxLevel, lastStage, why] : cases) {
        Json document = *Json::Parse(mSound.at(metaManager::CacheKey));
        document.Find("wave")->Set("maxLevel", maxLevel);
        StartOn(metaManager::CacheKey, document.Dump());
        EXPECT_EQ(metaManager::current->getLastStage(), lastStage) << maxLevel;
        if (why) EXPECT_TRUE(Logged(why)) << maxLevel;
        const int stage = StageController::Instance->StageIndex();
        // The save stands at stage 22. The accepted road pulls it back to 10, and under a refused
        // one it keeps at least 22.
        EXPECT_TRUE(lastStage == 10 ? stage == 10 : stage >= 22) << maxLevel << ": stage " << stage;
        EXPECT_GT(StageController::Instance->TotalLevel(), 0);
    }
}

// A served document is the operator's, and reaches every new player: whatever it lacks or holds out of range, the game
// keeps the copy that it ships with, and the simulator stops with the same line. A document that the game can play may
// still give a run whose figures mean nothing, and the simulator stops on that too.
TEST_F(DamagedDocuments, AKeyThatIsMissingOfAnotherTypeOrOutOfRangeIsRefusedByTheGameAndTheSimulator) {
    // A change is a path of names ending in the key, and a value as JSON text, where null removes
    // the key. Fault is looked for in the simulator's errors and, unless the row is Playable, in
    // the game's log too.
    const struct {
        std::vector<std::pair<const char*, const char*>> Changes;
        const char* Fault;
        bool Playable = false;
    } cases[] = {{{{"store:chest:wood:price", "-50"}}, "store:chest:wood:price is -50, below 0"},
                 {{{"store:copper:copperTier2:price", "-180"}}, "store:copper:copperTier2:price is -180, below 0"},
                 {{{"global:prestigeOrbBase", nullptr}}, "global:prestigeOrbBase is missing"},
                 {{{"global:prestigeOrbBase", R"("NaN")"}}, R"(global:prestigeOrbBase is "NaN", no number)"},
                 {{{"global:startGold", "1e308"}}, "global:startGold is 1e308, above 1e+100"},
                 {{{"questMeta:QuestItems", "{}"}}, "questMeta:QuestItems is {}, no list"},
                 {{{"questMeta:QuestItems", R"([{"QuestStage": 2, "CurrentQuestType": "Card"}])"}},
                  R"(questMeta:QuestItems:0:CurrentQuestType is "Card", no whole number)"},
                 {{{"questMeta:QuestItems", R"([{"QuestStage": 2, "HasTowerReward": "yes", "RewardTowerType": 1}])"}},
                  R"(questMeta:QuestItems:0:HasTowerReward is "yes", neither true nor false)"},
                 {{{"questMeta:QuestItems", R"([{"QuestStage": 2, "CurrentQuestType": 2, "RewardCurrencyType": 4}])"}},
                  "questMeta:QuestItems:0:RewardCurrencyType is 4, above 3"},
                 {{{"tower:arrow:attackRate", "0"}}, "tower:arrow:attackRate is 0, not above 0"},
                 {{{"item:atackSpeed:factor", "0"}}, "item:atackSpeed:factor is 0, not above 0"},
                 {{{"item:fastForwardTier1:factor", "0"}}, "item:fastForwardTier1:factor is 0, not above 0"},
                 {{{"flyingReward:OtherIntervalMinutes", "0"}}, "flyingReward:OtherIntervalMinutes is 0, below 1"},
                 {{{"flyingReward:gold:rarityIndex", "0"},
                   {"flyingReward:gem:rarityIndex", "0"},
                   {"flyingReward:copper:rarityIndex", "0"}},
                  "flyingReward gives every currency a rarityIndex of 0"},
                 // No orbs: a prestige pays none, and after five the run stalls.
                 {{{"global:prestigeOrbBase", "1"}}, "metamaker made 5 prestiges, too few", true}};
    const Json shipped = *Json::Parse(mSound.at(metaManager::CacheKey));
    for (const auto& [changes, fault, playable] : cases) {
        Json document = shipped;
        for (const auto& [path, value] : changes) {
            // "store:chest:wood:price" splits at its last colon into the group "store:chest:wood"
            // and the key "price". Both are measured from that colon, so every path needs one.
            const std::size_t colon = std::string_view(path).rfind(':');
            const std::string_view group(path, colon), key(path + colon + 1);
            Json* node = &document;
            // Goes down one name at a time: store, chest, wood. At the last name no colon is left,
            // so end is its length, 4, and the second min removes 4 characters instead of 5, which
            // ends the loop. An absent group leaves node null.
            for (std::string_view rest = group; node && !rest.empty();) {
                const std::size_t end = std::min(rest.find(':'), rest.size());
                node = node->Find(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
            ASSERT_TRUE(node) << path;
            // The object is rebuilt without the key, then gets the new value, if there is one, at
            // its end. It is assigned through node, so a row's later changes build on the earlier
            // ones.
            Json changed = Json::Object();
            for (std::size_t i = 0; i < node->Size(); ++i)
                if (node->Keys()[i] != key) changed.Set(node->Keys()[i], node->Items()[i]);
            if (value) changed.Set(key, *Json::Parse(value));
            *node = changed;
        }

        // A line logged for an earlier row could otherwise answer for this one.
        mLog.clear();
        StartOn(metaManager::CacheKey, document.Dump());
        if (playable) {
            EXPECT_FALSE(Logged("unusable meta")) << fault;
        } else {
            EXPECT_TRUE(Logged(fault)) << fault;
            const metaManager& balance = *metaManager::current;
            // The first two rows ask for -50 and -180, so 50 and 180 show that the shipped prices
            // are back in force. The prestige amount does the same for the rows that spoil
            // prestigeOrbBase.
            EXPECT_EQ(balance.getStoreChestGemPrice(ChestType::Wood), 50) << fault;
            EXPECT_EQ(balance.getStoreCopperPrice(IngotShopType::CopperTier2), 180) << fault;
            EXPECT_GT(balance.calculatePrestigeAmount(StageController::Instance->TotalLevel()), 0) << fault;
        }

        const auto [status, errors] = Simulate(document.Dump());
        // A simulator that couldn't be started would also give a status other than 0, so the
        // fault's text is needed as well.
        EXPECT_NE(status, 0) << fault;
        EXPECT_NE(errors.find(fault), std::string::npos) << fault << " / " << errors;
    }
}

}  // namespace VarnikTowerDefence
