#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "support/GameTest.h"
#include "support/Mutate.h"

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
        Scene::Quit();
        mSound = mPlatform.Stored.Flushed;
    }

    std::string Damaged(const std::string& key) { return Mutated(*Json::Parse(mSound.at(key)), mDice); }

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

}  // namespace

TEST_F(DamagedDocuments, TheSave) {
    for (int round = 0; round < Rounds; ++round) {
        const char* key = round % 4 ? SaveLoadManager::SaveVersion : SaveLoadManager::OfflineSaveVersion;
        ASSERT_NO_FATAL_FAILURE(StartOn(key, Damaged(key)));
    }
}

TEST_F(DamagedDocuments, TheCloudCopy) {
    for (int round = 0; round < Rounds; ++round) {
        auto copy = SaveLoadManager::GetSaveDataFromJson(Damaged(SaveLoadManager::SaveVersion));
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
        EXPECT_TRUE(lastStage == 10 ? stage == 10 : stage >= 22) << maxLevel << ": stage " << stage;
        EXPECT_GT(StageController::Instance->TotalLevel(), 0);
    }
}

}  // namespace VarnikTowerDefence
