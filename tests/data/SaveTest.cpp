/*
 * Checks how saves are read, repaired, written and copied for the cloud, and how the wallet keeps
 * its balances in them. Most tests store a text, start the rules on it, change something through
 * the save manager or the wallet, and compare the flushed text or what a new start reads back. Two
 * full texts, the main save and the device's document, are the base, and parts of them are
 * replaced to make newer, damaged or impossible ones. A crash keeps only what was flushed, so a
 * value found after it had really been written. The log serves to count writes and to find repairs
 * and errors.
 */
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

// Saves in this form are on players' devices and in the cloud.
const std::string FullSave =
    R"({"SaveVersion":"Save_v1.2","BuildVersion":"22.02.2018","SaveVersionId":1,"LoadCloudSave":true,)"
    R"("IsFirstRun":false,"CurrentQuestIndex":3,"OpenedChestCount":4,"HasMadePrestige":true,"HasBalloonFlied":true,)"
    R"("HasCardsSelected":true,"RewardedGemVideo":{"WatchVideoEpochTime":5,"LastOpenEpochTime":6,"WatchCount":2},)"
    R"("BoostDat":{"DoubleDamageTime":7,"DoubleGoldTime":8,"DoubleAttackSpeedTime":9},"PData":{"CurrentGamePhase":5},)"
    R"("StageDat":{"MaxStage":30,"MaxWave":148,"StageIndex":12,"WaveIndex":3},)"
    R"("CurData":{"Gold":1.2345678901234567e+200,"Orb":0.1,"Copper":11,"Gem":2147483647},)"
    R"("CardClass":{"RangerClassLevel":2,"SupportClassLevel":3,"HeavyClassLevel":4,"DragonClassLevel":5,)"
    R"("SlasherClassLevel":6},"TutData":{"BuildTower":true,"UpgradeTower":false,"SecondUpgradeTower":true,)"
    R"("Prestige":true,"GoldStole":true,"Swipe":true,"SecondTowerBuild":true,"CardUpgrade":true,)"
    R"("GotoVillageFirstTime":true,"GlobalItemUI":true,"GlobalCardUpgradeUI":true,"PrestigeInstructor":true},)"
    R"("DailyDeal":{"CardIds":["a","b"],"PurchasedCards":["b"]},"OfflineCurrency":{"GemAmount":-5,"CopperAmount":6},)"
    R"("Player":{"PlayfabId":"A\"1"},"World":{"Inited":true,"Maps":[{"Id":3,"MapMode":1,"MapObjects":[{"MapObjectT":5,)"
    R"("CraftingItem":8,"Level":2,"IsNew":false,"IsSoftUnlocked":true,"IsLocked":false}],"IsPopupShowed":true,)"
    R"("IsPrestigeHelpShowed":true}]},"GlobalMetas":[{"MetaType":1,"Level":2}],)"
    R"("Towers":[{"Id":6,"Type":17,"Level":40}],"TowerPoints":[{"Id":6,"Unlocked":true}],"Chests":[{"Wave":55}],)"
    R"("Cards":[{"Id":"retired","Unlocked":true,"Level":2,"Amount":9}],)"
    R"("Items":[{"Id":"i","Unlocked":true,"Level":1,"Amount":2,"PreAmount":3,"EpochTime":4}],)"
    R"("SelectedCards":[{"Id":"a"}],"TimedJobs":[{"JobType":7,"EpochTime":600000000}],"OpenedEnemys":[0,50],)"
    R"("PackDat":{"PurchasedPacks":[1],"ExpiredPacks":[2,21],"CurrentPack1":3,"CurrentPack2":4,"IsPackActive":true},)"
    R"("OwedRewards":[{"Payer":"OfflineGoldPopup","Currency":0,"Amount":99800.5,"Waves":7}],"WrittenEpochTime":12})";
// Both texts are compared character for character with what is written, so members must stand in
// the writer's order and numbers in its form. MaxGem is past what a 32-bit int holds, and Day and
// LastPrestigeWaveDiff are negative, so a field made too narrow or unsigned would show.
const std::string FullDeviceSave =
    R"({"IsFacebookLinked":true,"HasRated":true,"IsNotifOffered":true,"OfflineTime":{"GoldBoostMinutes":1,)"
    R"("DoubleAttackMinutes":2,"FastForwardMinutes":3},"PrestigeTowers":[{"Id":1,"Type":2,"Level":3}],)"
    R"("StatData":{"FirstInstallEpochTime":4,"MaxGold":5.5,"MaxOrb":6.5,"MaxGem":5000000000,"MaxCopper":8,"MaxStage":9,)"
    R"("MaxWave":10,"PrestigeCount":11,"LastPrestigeWave":12,"LastPrestigeWaveDiff":-13,"SessionCount":14,)"
    R"("Events":[{"EventType":6,"ChestT":5,"TowerT":4,"Wave":3,"Prestige":2,"Day":-1,"SessionSeconds":7,"Info":"x"}]}})";

class Saving : public RulesTest {
protected:
    // Sets the texts without flushing them. They take effect at the next StartRules or TryLoad.
    void Store(const std::string& main, const std::string& device) {
        mPlatform.Stored.Set(SaveLoadManager::SaveVersion, main);
        mPlatform.Stored.Set(SaveLoadManager::OfflineSaveVersion, device);
    }
    void CrashAndStart() {
        Crash();
        StartRules();
    }
    bool Flushed(const std::string& key) const { return mPlatform.Stored.Flushed.contains(key); }
    // Counts log lines, so clearing mLog starts the count again.
    int Writes() const {
        return static_cast<int>(
            std::ranges::count_if(mLog, [](const auto& line) { return line.starts_with("Game saved: "); }));
    }
    // Looked up on every call instead of being held, since the tests restart the rules in between.
    static StatisticsData& Statistics() { return Saves().OfflineSaveData()->StatData; }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
};

TEST_F(Saving, AFullSaveIsWrittenBackAsItWasRead) {
    StartRules();
    Store(FullSave, FullDeviceSave);
    Saves().TryLoad();
    // With the storage emptied, the texts compared below can only come from Save. It has to be
    // Save and not TrySave, which writes only changes, and nothing has changed since the load.
    Store("", "");
    Saves().Save();
    // The keys are spelled out because saves on devices lie under them: a changed constant would
    // lose those saves, and fails here.
    EXPECT_EQ(mPlatform.Stored.Flushed["Save_v1.2"], FullSave);
    EXPECT_EQ(mPlatform.Stored.Flushed["OfflineSave_1.0"], FullDeviceSave);
    EXPECT_FALSE(Logged("repaired"));
}

TEST_F(Saving, ACloudCopyCarriesItsUploadersMarkAndGrantedPurchasesWhereReadersSkipThem) {
    StartRules();
    const SaveData save = SaveFormat::ReadMain(FullSave).value();
    // The quotes inside the mark and the second purchase check that both are escaped when written
    // and restored when read.
    const std::string copy = SaveFormat::WriteCloudCopy(save, "4f\"", {"a1", "b\"2"});
    // Neither the mark nor the purchases become part of SaveData, so the copy, read and written
    // again, is the plain save.
    EXPECT_EQ(SaveFormat::Write(SaveFormat::ReadMain(copy).value()), FullSave);
    EXPECT_EQ(SaveFormat::InstallationMarkOf(copy), "4f\"");
    EXPECT_EQ(SaveFormat::InstallationMarkOf(FullSave), "");
    EXPECT_EQ(SaveFormat::InstallationMarkOf("{}"), "");
    EXPECT_EQ(SaveFormat::GrantedPurchasesOf(copy), (std::vector<std::string>{"a1", "b\"2"}));
    // No list at all, a text where the list belongs, and a list holding only a number, a null and
    // an empty text: each gives no purchases instead of an error.
    const std::string withoutAny[] = {FullSave, R"({"GrantedPurchases":"a1"})", R"({"GrantedPurchases":[7,null,""]})"};
    for (const std::string& text : withoutAny) EXPECT_TRUE(SaveFormat::GrantedPurchasesOf(text).empty()) << text;
}

TEST_F(Saving, EachDocumentFailsOnItsOwn) {
    Store(R"({"Towers":7})", FullDeviceSave);
    StartRules();
    EXPECT_TRUE(Logged(R"(ERROR: Can't de-serialize json str, {"Towers":7})"));
    EXPECT_TRUE(Saved().IsFirstRun);
    // The main save starts as a new game with 30 gold, while the device's document beside it is
    // read in full.
    EXPECT_EQ(Saved().CurData.Gold, 30);
    EXPECT_EQ(Statistics().SessionCount, 14);

    Store(FullSave, FullDeviceSave.substr(0, 100));
    StartRules();
    EXPECT_EQ(Saved().StageDat.StageIndex, 12);
    EXPECT_EQ(Statistics().SessionCount, 0);
}

// A damaged document is kept aside, beside any kept before, and the game starts anew as after a damaged file: the
// account's copy that this installation uploaded is another game now, to be offered.
TEST_F(Saving, ADamagedDocumentIsKeptAsideAndTheUploadedCopyIsOfferedAgain) {
    const std::string mark = SaveLoadManager::InstallationMarkKey;
    // The copy carries the same mark that is stored below, so it would count as this
    // installation's own if the mark outlived the damage.
    const auto copy = [] { return SaveFormat::WriteCloudCopy(SaveFormat::ReadMain(FullSave).value(), "mark"); };
    // The first text breaks off inside a string, and the second consists of bytes that never occur
    // in UTF-8.
    for (const std::string& damaged : {std::string("{\"SaveVersion\":\"Sa"), std::string(300, '\xff')}) {
        Store(damaged, FullDeviceSave);
        mPlatform.Stored.Set(mark, "mark");
        mLog.clear();
        StartRules();
        EXPECT_TRUE(Logged("ERROR: Can't de-serialize json str, " + damaged));
        EXPECT_TRUE(Saved().LoadCloudSave);
        EXPECT_FALSE(Saves().IsOwnCloudCopy(copy()));
        // This write puts a readable save in the place of the damaged one and takes the mark out
        // of the storage.
        Saves().TrySave();
        EXPECT_FALSE(Flushed(mark));
        EXPECT_TRUE(SaveFormat::ReadMain(mPlatform.Stored.Flushed["Save_v1.2"]));
        Crash();
    }
    // Both rounds ran on the same storage, so the second text had to take the next number and
    // leave the first where it was.
    EXPECT_EQ(mPlatform.Stored.Flushed["Save_v1.2.damaged-1"], "{\"SaveVersion\":\"Sa");
    EXPECT_EQ(mPlatform.Stored.Flushed["Save_v1.2.damaged-2"], std::string(300, '\xff'));

    // Damage to the device's document alone doesn't make another game of the save: the text is
    // kept aside under its own key, and the mark stays.
    Store(FullSave, "[");
    mPlatform.Stored.Set(mark, "mark");
    StartRules();
    Saves().TrySave();
    EXPECT_EQ(mPlatform.Stored.Flushed["OfflineSave_1.0.damaged-1"], "[");
    EXPECT_TRUE(Saves().IsOwnCloudCopy(copy()));
}

// A newer build's save plays on here, and each write keeps what this build doesn't read: members of records, and of
// the records of lists by their key. So does its cloud copy.
TEST_F(Saving, WhatANewerBuildWroteIsKeptThroughEveryWrite) {
    std::string newer = FullSave;
    // The first pair raises the version, and the others add an unknown member to a plain record, a
    // tower, a card and the top level. If a text isn't found, replace throws, so a pair that no
    // longer fits FullSave can't go unnoticed.
    for (const auto& [was, is] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"("SaveVersionId":1)", R"("SaveVersionId":2)"},
             {R"("Gem":2147483647})", R"("Gem":2147483647,"Ruby":5})"},
             {R"("Level":40})", R"("Level":40,"Skin":{"Hue":3}})"},
             {R"("Amount":9})", R"("Amount":9,"Stars":[2]})"},
             {R"("WrittenEpochTime":12})", R"("WrittenEpochTime":12,"Pets":[{"Id":1}]})"}})
        newer.replace(newer.find(was), was.size(), is);
    // What of it is this build's, and what is the newer one's.
    const auto kept = [](std::string_view text) {
        const Json save = Json::Parse(text).value();
        const Json &tower = save["Towers"].Items()[0], &card = save["Cards"].Items()[0];
        // Only the tower's level is changed by this build, and the other values are carried along.
        // An absent member shows as null, and a text without a mark ends in a space.
        return fmt::format("{} {} {} {} {} {} {}", save["SaveVersionId"].Dump(), save["CurData"]["Ruby"].Dump(),
                           tower["Level"].Dump(), tower["Skin"].Dump(), card["Stars"].Dump(), save["Pets"].Dump(),
                           save.Find("UploadedBy") ? "with a mark" : "");
    };
    // The device's document too, whose event log comes last.
    std::string newerDevice = FullDeviceSave;
    newerDevice.replace(newerDevice.find(R"("HasRated":true)"), 15, R"("HasRated":true,"Mood":3)");
    // The last two characters close StatData and the document, so Best lands right behind the
    // event list and Pets at the top level.
    newerDevice.replace(newerDevice.size() - 2, 2, R"(,"Best":2},"Pets":[1]})");
    const auto keptOnDevice = [this] {
        const Json device = Json::Parse(mPlatform.Stored.Flushed["OfflineSave_1.0"]).value();
        return fmt::format("{} {} {} {}", device["Mood"].Dump(), device["StatData"]["Best"].Dump(),
                           device["Pets"].Dump(), device["StatData"]["Events"].Size());
    };
    Store(newer, newerDevice);
    StartRules();
    EXPECT_TRUE(Saves().IsFromNewerBuild());
    // TrySave needs a change to write, and this one is in the tower that carries the unknown Skin,
    // so the same record is both altered and preserved.
    Saves().SetTowerLevel(6, 41);
    Saves().TrySave();
    EXPECT_EQ(kept(mPlatform.Stored.Flushed["Save_v1.2"]), R"(2 5 41 {"Hue":3} [2] [{"Id":1}] )");
    EXPECT_EQ(keptOnDevice(), "3 2 [1] 1");
    Crash();
    StartRules();
    Saves().SetCurrentQuestIndex(4);
    Pass(2.5);
    // The pause writes without a call to TrySave and adds a session event, so the list grows from
    // 1 to 2 while Best behind it has to stay.
    Away(10);
    EXPECT_EQ(kept(mPlatform.Stored.Flushed["Save_v1.2"]), R"(2 5 41 {"Hue":3} [2] [{"Id":1}] )");
    EXPECT_EQ(keptOnDevice(), "3 2 [1] 2");
    const std::string copy = SaveFormat::WriteCloudCopy(Saved(), "mark", {"a1"});
    EXPECT_EQ(kept(copy), R"(2 5 41 {"Hue":3} [2] [{"Id":1}] with a mark)");
    EXPECT_EQ(kept(SaveFormat::Write(SaveFormat::ReadMain(copy).value())), R"(2 5 41 {"Hue":3} [2] [{"Id":1}] )");

    // A tower that goes takes its part along.
    Saved().Towers = {{7, TowerType::arrow, 1}};
    // Unknown members are matched by Id: tower 7 doesn't inherit the Skin of tower 6, hence the
    // null, and what belongs to the card and the top level stays.
    Saves().Save();
    EXPECT_EQ(kept(mPlatform.Stored.Flushed["Save_v1.2"]), R"(2 5 1 null [2] [{"Id":1}] )");
    Store(FullSave, FullDeviceSave);
    StartRules();
    // Being from a newer build is decided anew at each load and doesn't stick to the installation.
    EXPECT_FALSE(Saves().IsFromNewerBuild());
}

// What a newer build's save names that this build doesn't know isn't played here, and every write keeps it as it was
// written, in its list: so does the cloud copy.
TEST_F(Saving, WhatANewerBuildNamesThatThisOneDoesntKnowIsKeptAsItWas) {
    // Is takes the place of Was in FullSave, and Kept must turn up unchanged in what is written.
    // For the pack that is the whole list, as a bare 99 could match somewhere else.
    const struct {
        std::string_view Was, Is, Kept;
    } cases[] = {
        // A newer type of tower, a newer pack bought, a newer land, a newer kind of building on a land of this build,
        // and a newer kind of upgrade.
        {R"("Level":40}])", R"("Level":40},{"Id":5,"Type":99,"Level":3}])", R"({"Id":5,"Type":99,"Level":3})"},
        {R"("PurchasedPacks":[1])", R"("PurchasedPacks":[1,99])", R"("PurchasedPacks":[1,99])"},
        {R"("IsPrestigeHelpShowed":true})", R"("IsPrestigeHelpShowed":true},{"Id":40,"MapMode":1,"Skin":2})",
         R"({"Id":40,"MapMode":1,"Skin":2})"},
        {R"("IsLocked":false})", R"("IsLocked":false},{"MapObjectT":99,"Level":1})", R"({"MapObjectT":99,"Level":1})"},
        {R"("GlobalMetas":[)", R"("GlobalMetas":[{"MetaType":99,"Level":4},)", R"({"MetaType":99,"Level":4})"},
    };
    const auto newer = [](std::string_view was, std::string_view is) {
        std::string text = FullSave;
        // 17 is the length of the text replaced. Without the higher version, unknown values would
        // be repaired like those in ImpossibleValuesAreRepairedWithALogLine.
        text.replace(text.find(R"("SaveVersionId":1)"), 17, R"("SaveVersionId":2)");
        return text.replace(text.find(was), was.size(), is);
    };
    for (const auto& [was, is, entry] : cases) {
        Store(newer(was, is), FullDeviceSave);
        StartRules();
        SaveData held = Saved();
        // Beyond holds what this build doesn't know. With it emptied in a copy of the save, the
        // entry is no longer written, which shows that it didn't slip into the lists that the game
        // plays with.
        held.Beyond = {};
        EXPECT_EQ(SaveFormat::Write(held).find(entry), std::string::npos) << entry;
        Saves().SetCurrentQuestIndex(4);
        Saves().TrySave();
        // The restart between the two saves makes this build read its own output, so the entry has
        // to survive that as well as a single write.
        CrashAndStart();
        Saves().SetCurrentQuestIndex(5);
        Saves().TrySave();
        const std::string copy = SaveFormat::WriteCloudCopy(Saved(), "mark");
        for (const std::string& text : {mPlatform.Stored.Flushed["Save_v1.2"], copy})
            EXPECT_NE(text.find(entry), std::string::npos) << entry << " in " << text;
        EXPECT_EQ(SaveFormat::Write(SaveFormat::ReadMain(copy).value()), mPlatform.Stored.Flushed["Save_v1.2"]);
        Crash();
    }

    // A tower built here on its spot takes its place, and a prestige ends it with the run.
    const auto towers = [this] {
        const std::string text = mPlatform.Stored.Flushed["Save_v1.2"];
        return Json::Parse(text).value()["Towers"].Dump();
    };
    Store(newer(cases[0].Was, cases[0].Is), FullDeviceSave);
    StartRules();
    Saves().AddNewTower(5, TowerType::ice, 1);
    Saves().TrySave();
    EXPECT_EQ(towers(), R"([{"Id":6,"Type":17,"Level":40},{"Id":5,"Type":1,"Level":1}])");
    Crash();
    Store(newer(cases[0].Was, cases[0].Is), FullDeviceSave);
    StartRules();
    // No TrySave follows, because MakePrestige writes by itself.
    Saves().MakePrestige();
    EXPECT_EQ(towers(), "[]");
}

TEST_F(Saving, ImpossibleValuesAreRepairedWithALogLine) {
    StartRules();
    // Good is replaced by Bad, and Repaired must then be in the text written. Some values are
    // moved: stage 0 becomes 1, stage 2000000000 becomes 100, copper -11 becomes 0, and the
    // unknown tower type 18 becomes 0. Entries that can't stand are dropped: the tower with Id 7,
    // the chest of wave -55, pack 22 and the owed reward of -3. FullSave has version 1, so unknown
    // numbers aren't kept as a newer build's.
    const struct {
        std::string Good, Bad, Repaired;
    } cases[] = {
        {R"("StageIndex":12)", R"("StageIndex":0)", R"("StageIndex":1,)"},
        {R"("StageIndex":12)", R"("StageIndex":2000000000)", R"("StageIndex":100,)"},
        {R"("CurrentGamePhase":5)", R"("CurrentGamePhase":6)", R"("CurrentGamePhase":5)"},
        {R"("Type":17,"Level":40)", R"("Type":18,"Level":-4)", R"("Type":0,"Level":1})"},
        {R"("Towers":[{"Id":6)", R"("Towers":[{"Id":7)", R"("Towers":[])"},
        {R"("Maps":[{"Id":3)", R"("Maps":[{"Id":7)", R"("Maps":[])"},
        {R"("MapObjectT":5)", R"("MapObjectT":-1)", R"("MapObjects":[])"},
        {R"("CraftingItem":8)", R"("CraftingItem":99)", R"("CraftingItem":18)"},
        {R"("Orb":0.1,"Copper":11)", R"("Orb":0.1,"Copper":-11)", R"("Orb":0.1,"Copper":0)"},
        {R"([{"Wave":55}])", R"([{"Wave":55},{"Wave":-55}])", R"([{"Wave":55}])"},
        {"[2,21]", "[2,22]", R"("ExpiredPacks":[2])"},
        {R"("Amount":99800.5)", R"("Amount":-3)", R"("OwedRewards":[])"},
        {R"("Waves":7)", R"("Waves":-7)", R"("Waves":0)"},
    };
    for (const auto& [good, bad, repaired] : cases) {
        std::string text = FullSave;
        Store(text.replace(text.find(good), good.size(), bad), "");
        // The repair has to be logged for this row, not left over from the one before.
        mLog.clear();
        Saves().TryLoad();
        EXPECT_NE(SaveFormat::Write(Saved()).find(repaired), std::string::npos) << bad;
        EXPECT_TRUE(Logged("Save repaired")) << bad;
    }
}

// Older builds let a player pass the end of the road, which the small document puts at wave 500 (stage 100).
TEST_F(Saving, ASaveFromPastTheEndComesBackToTheEndWithItsChests) {
    StartRules();
    std::string text = FullSave;
    // With 5 waves to a stage, stage 1150 ends at wave 5750. Two of the three chests come from
    // waves past 500, the end of the road here.
    const std::pair<std::string, std::string> changes[] = {
        {R"("MaxStage":30,"MaxWave":148,"StageIndex":12,"WaveIndex":3)",
         R"("MaxStage":1150,"MaxWave":5750,"StageIndex":1150,"WaveIndex":3)"},
        {R"("Chests":[{"Wave":55}])", R"("Chests":[{"Wave":55},{"Wave":5600},{"Wave":7000}])"}};
    for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
    Store(text, "");
    Saves().TryLoad();
    const auto where = [] {
        const StageData& stage = Saved().StageDat;
        return std::tuple(stage.StageIndex, stage.WaveIndex, stage.MaxStage, stage.MaxWave, Saved().Chests.size());
    };
    // The stage and both records come down to the end, the wave within the stage keeps its 3, and
    // no chest is lost.
    EXPECT_EQ(where(), std::tuple(100, 3, 100, 500, 3U));

    // A start at the end keeps it.
    Saves().Save();
    CrashAndStart();
    EXPECT_EQ(where(), std::tuple(100, 3, 100, 500, 3U));
}

TEST_F(Saving, OnlyChangesAreWritten) {
    StartRules();
    Saves().TrySave();
    Saves().SetTowerLevel(3, 9);
    Saves().SetUnlockCard("absent");
    Saves().SetPrestigeTowers({{}});
    Saves().TrySave();
    // Two calls of TrySave made one write, so a call that finds no change writes nothing. Tower 3
    // doesn't exist yet, and setting its level only leaves a log line.
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(Logged("Tower not found: 3"));

    Saves().AddNewTower(3, TowerType::ice, 1);
    // The spot is taken, so this call changes nothing: the ice tower stays and gets level 9 below.
    Saves().AddNewTower(3, TowerType::elf, 1);
    Saves().SetTowerLevel(3, 9);
    Saves().TrySave();
    CrashAndStart();
    ASSERT_EQ(Saved().Towers.size(), 1u);
    EXPECT_EQ(Saved().Towers[0].Type, TowerType::ice);
    EXPECT_EQ(Saved().Towers[0].Level, 9);
}

TEST_F(Saving, APauseLogsTheSessionAndWritesBeforeItsEvent) {
    StartRules();
    int writesAtEvent = 0;
    // The count is taken while the event is raised, so a 1 means that the session was already
    // stored when listeners heard of the pause.
    Saves().OnSessionPaused.Subscribe(&Saves(), [&] { writesAtEvent = Writes(); });
    Pass(2.5);
    Away(10);
    EXPECT_EQ(writesAtEvent, 1);
    Away(10);
    CrashAndStart();
    ASSERT_EQ(Statistics().Events.size(), 2u);
    // Seconds are cut to whole ones, 2.5 to 2. Only the first absence lies between the two pauses,
    // so the second event counts its 10 seconds.
    EXPECT_EQ(Statistics().Events[0].SessionSeconds, 2);
    EXPECT_EQ(Statistics().Events[1].SessionSeconds, 10);
}

TEST_F(Saving, AFrameThatSpendsGemsEndsWithOneWriteOfTheGoodsToo) {
    StartRules();
    Wallet().IncreaseGem(10, false);
    Wallet().DecreaseGem(4);
    Saves().IncreaseOpenedChestCount();
    // Spending gems leads to a write at the end of the frame, not at once. Written at once, the
    // payment could be stored without the goods that the code hands out right after it, here the
    // opened chest.
    EXPECT_EQ(Writes(), 0);
    Step(2);
    EXPECT_EQ(Writes(), 1);
    CrashAndStart();
    EXPECT_EQ(Wallet().Gem(), 6);
    EXPECT_EQ(Saved().OpenedChestCount, 1);
}

TEST_F(Saving, APrestigeWritesTheResetWithItsExtraKeyAndThenLocks) {
    Store(FullSave, FullDeviceSave);
    StartRules();
    Saves().StoreWithNextSave("Owed", "12");
    mPlatform.Stored.Flush();
    // The pair waits for a save, and flushing the storage alone doesn't take it along. So the key
    // and the save that it belongs to are stored together.
    EXPECT_FALSE(Flushed("Owed"));
    Saves().MakePrestige();
    EXPECT_TRUE(Flushed("Owed"));

    // From the prestige until the next start the manager is locked: neither the gold nor the
    // removal of the key gets through, even with ForceSave.
    Saves().SetGold(999);
    Saves().StoreWithNextSave("Owed", std::nullopt);
    Saves().ForceSave();
    StartRules();
    Saves().TrySave();
    EXPECT_TRUE(Flushed("Owed"));
    EXPECT_EQ(Saved().CurData.Gold, 400);
    EXPECT_EQ(Saved().CurData.Copper, 11);
    EXPECT_EQ(StageController::Instance->TotalLevel(), 1);
    EXPECT_EQ(Saved().StageDat.MaxWave, 148);
    EXPECT_TRUE(Saved().Towers.empty() && Saved().TowerPoints.empty() && Saved().Chests.empty());
    EXPECT_TRUE(Saved().SelectedCards.empty() && !Saved().HasCardsSelected);
    // 11 is the PrestigeCount that the device's document held before this prestige.
    EXPECT_EQ(Statistics().Events.back().Prestige, 11);
    // Stage 12, wave 3 is wave (12 - 1) * 5 + 3 = 58 of the road, and the previous prestige was at
    // wave 12.
    EXPECT_EQ(Statistics().LastPrestigeWaveDiff, 58 - 12);

    Saves().StoreWithNextSave("Owed", std::nullopt);
    Saves().TrySave();
    EXPECT_FALSE(Flushed("Owed"));
}

TEST_F(Saving, ATakenOverCloudCopyGetsOnlyTheFetchedBalances) {
    Store("", FullDeviceSave);
    StartRules([] { AddScreen<CloudSaveConfirmationUI>("Cloud", 0); });
    // The prestige stores this key with its save, so orbs of the old game are still owed when the
    // copy is taken over. They don't belong to the other game, and the key must be gone at the
    // end.
    Saves().StoreWithNextSave(CoreGameController::PendingOrbsKey, "12");
    Saves().MakePrestige();
    // Valid JSON that isn't an object gives no save.
    EXPECT_FALSE(Saves().GetSaveDataFromJson("[1]"));

    CloudSaveConfirmationUI& dialog = *CloudSaveConfirmationUI::Instance;
    dialog.Open(*Saves().GetSaveDataFromJson(FullSave), [](bool accepted, const SaveData& copy) {
        if (accepted) Saves().SetCloudSaveData(copy);
    });
    // 30 is the copy's MaxStage. The dialog only asks, and the callback above does the taking
    // over.
    EXPECT_TRUE(Shows("Best 30"));
    dialog.ConfirmButton->OnClick.Raise();
    EXPECT_FALSE(Shows("Best 30"));

    // The old battle runs on until the reload.
    Wallet().IncreaseGold(5);
    Wallet().IncreaseCopper(5, false);
    StageController::Instance->OnStageWaveSucceed();
    // Of these changes only the gem balance reaches the copy: its 2147483647 gems become 77, while
    // its copper stays 11 and its road stays at wave 58.
    Wallet().SetGem(77);
    Away(1);
    CrashAndStart();
    EXPECT_GT(Wallet().Gold(), 1e200);
    EXPECT_EQ(Wallet().Copper(), 11);
    EXPECT_EQ(Wallet().Gem(), 77);
    EXPECT_EQ(StageController::Instance->TotalLevel(), 58);
    EXPECT_FALSE(Saved().LoadCloudSave);
    EXPECT_FALSE(Flushed(CoreGameController::PendingOrbsKey));
    EXPECT_TRUE(Saves().OfflineSaveData()->HasRated);
    // The device's document keeps its settings, such as HasRated, but its statistics start over,
    // and the pause above adds no session of the old game.
    EXPECT_TRUE(Statistics().Events.empty());
}

TEST_F(Saving, TheWalletStopsAtZeroAndAnnouncesWhatWasAsked) {
    StartRules();
    std::string heard;
    Wallet().OnGoldChanged.Subscribe(&Wallet(), [&](double change, double balance, const std::string& text) {
        heard = fmt::format("{} {} {}, saved {}", change, balance, text, Saved().CurData.Gold);
    });
    // A new game has 30 gold. The check forgives a tiny shortfall: 0.005 passes and 0.02 doesn't.
    EXPECT_TRUE(Wallet().CanSpendGold(30.005));
    EXPECT_FALSE(Wallet().CanSpendGold(30.02));
    Wallet().DecreaseGold(38);
    // Listeners get the change that was asked for, -38, although only 30 was there to take, and
    // the save already holds the new balance when they hear of it.
    EXPECT_EQ(heard, "-38 0 0, saved 0");

    Wallet().SetGem(3);
    Wallet().DecreaseGem(5);
    EXPECT_EQ(Saved().CurData.Gem, 0);
    // 3 - 5 gives the -2 in the log, and the balance itself stops at 0.
    EXPECT_TRUE(Logged("Gem overflow!:5 -2"));
    Wallet().DecreaseCopper(0);
    EXPECT_TRUE(Logged("Error in Decrease Copper: 0"));
}

TEST_F(Saving, TheWalletHoldsNothingThatASaveCouldNot) {
    StartRules();
    const double most = std::numeric_limits<double>::max();
    // The second amount would carry the sum to infinity, which JSON can't express any more than it
    // can NaN. Gems pass the int's 2147483647 on the second round, at 4000000000, and have to stop
    // there.
    for (const double amount : {most, most, std::nan("")}) {
        Wallet().IncreaseGold(amount);
        Wallet().IncreaseOrb(amount);
        Wallet().IncreaseGem(2'000'000'000, false);
    }
    // Comparisons with NaN are false, so a mere check against zero wouldn't keep it out of the
    // balance.
    Wallet().DecreaseGold(std::nan(""));
    Step();
    CrashAndStart();
    EXPECT_EQ(Wallet().Gold(), most);
    EXPECT_EQ(Wallet().Orb(), most);
    EXPECT_EQ(Wallet().Gem(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace VarnikTowerDefence
