// Lines for a program that plays many stories and checks them: they print facts on the standard output, one line
// each, that such a program reads.
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/OfflineSaveData.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/data/EnumNames.h"
#include "hud/InGameUI.h"
#include "online/backend/TransactionManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Backend.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "playtest/Command.h"
#include "playtest/LossyBackend.h"
#include "progression/items/ItemManager.h"
#include "screens/rewards/OfflineGoldPopup.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;
using Engine::Json;

// facts: prints `facts {...}`: the wallet and its queued changes, the changes of gems and copper that the profile keeps
// as unanswered (as stored, with their ids), the backend's ticket in use, the copies and items held, the purchases that
// the save holds granted, the stage, the cloud flag, whether the device counts itself linked to the social identity,
// each timer's seconds left beside its period (a timed item's too), each boost's seconds left, the minutes of the gold
// boost and of the timed items that the device keeps for the next absence, the gold that "Welcome back!" owes, the
// true date and the wall clock's lead, in seconds, and whether "Welcome back!" and the cloud copy's question are
// shown; and since the last facts, the targets that `tap?` tapped and the purchases whose credit went to the backend;
// as one JSON object.
const Command Facts("facts", [](Driver& driver, const Words&) {
    using Platform::TicksPerSecond;
    const SaveData& save = *SaveLoadManager::Instance->SaveData();
    int held = 0;
    for (const CardData& card : save.Cards) held += card.Amount;
    for (const ItemData& item : save.Items) held += item.Amount + item.PreAmount;
    Json granted = Json::Array();
    for (const std::string& id : Purchaser::Instance->GrantedIds()) granted.Push(id);
    Json timers = Json::Array();
    const auto timer = [&](const std::string& name, int left, int period) {
        timers.Push(Json::Object().Set("name", name).Set("left", left).Set("period", period));
    };
    for (const TimedJobData& job : save.TimedJobs)
        if (const TimedJob* running = TimeManager::Instance->GetTimedJob(job.JobType))
            timer(Engine::NameOf(job.JobType), running->GetRemainingSeconds(), running->TimerSeconds());
    for (ItemInfo* item : ItemManager::Instance->GetItems(ItemDurationType::Periodic))
        if (item->EpochTime != 0)
            timer(item->BaseItem->ID, ItemManager::Instance->GetRemainingTime(item->BaseItem->ItemT),
                  metaManager::current->getItemTimeDuration(item->BaseItem->ItemT));
    timer("GemVideo", TimeManager::CalculateRemainingSeconds(save.RewardedGemVideo.WatchVideoEpochTime),
          metaManager::current->getEarnGemWatchResetMinutes() * 60);
    const BoostData& boosts = save.BoostDat;
    const OfflineTimeData& recorded = SaveLoadManager::Instance->OfflineSaveData()->OfflineTime;
    const OwedRewardData* welcome =
        SaveLoadManager::Instance->OwedReward(InGameUI::Instance->OfflinePopup->Object().Name);
    Json tapped = Json::Array();
    for (const std::string& target : Driver::Tapped) tapped.Push(target);
    Driver::Tapped.clear();
    Json credits = Json::Array();
    for (const auto& [id, item] : LossyBackend::Credits) credits.Push(Json::Object().Set("id", id).Set("item", item));
    LossyBackend::Credits.clear();
    const Json unanswered = Json::Parse(Platform::Get<Platform::Preferences>().Get(TransactionManager::JournalKey))
                                .value_or(Json::Object());
    const Json facts = Json::Object()
                           .Set("gems", CurrencyManager::Instance->Gem())
                           .Set("copper", CurrencyManager::Instance->Copper())
                           .Set("queuedGems", save.OfflineCurrency.GemAmount)
                           .Set("queuedCopper", save.OfflineCurrency.CopperAmount)
                           .Set("unanswered", unanswered)
                           .Set("ticket", Platform::Get<Platform::Backend>().Ticket())
                           .Set("held", held)
                           .Set("granted", granted)
                           .Set("stage", save.StageDat.StageIndex)
                           .Set("cloudFlag", save.LoadCloudSave)
                           .Set("linked", SaveLoadManager::Instance->OfflineSaveData()->IsFacebookLinked)
                           .Set("timers", timers)
                           .Set("boosts", Json::Object()
                                              .Set("gold", boosts.DoubleGoldTime)
                                              .Set("damage", boosts.DoubleDamageTime)
                                              .Set("speed", boosts.DoubleAttackSpeedTime))
                           .Set("recorded", Json::Object()
                                                .Set("gold", recorded.GoldBoostMinutes)
                                                .Set("attack", recorded.DoubleAttackMinutes)
                                                .Set("fastForward", recorded.FastForwardMinutes))
                           .Set("welcomeGold", welcome ? welcome->Amount : 0.0)
                           .Set("now", static_cast<double>(driver.WallClock() - driver.Lead) / TicksPerSecond)
                           .Set("lead", static_cast<double>(driver.Lead) / TicksPerSecond)
                           .Set("welcome", Driver::Sees("Welcome back!"))
                           .Set("offered", Driver::Sees("Cloud Save"))
                           .Set("tapped", tapped)
                           .Set("credits", credits);
    fmt::print("facts {}\n", facts.Dump());
    std::fflush(stdout);
});

// reveal: taps an open chest until all of it is shown, and collects it; nothing if no chest is open.
const Command Reveal("reveal", [](Driver& driver, const Words&) {
    for (int taps = 0; Driver::Sees("Tap for more!") && !Driver::Locate("@CollectChest"); ++taps) {
        if (taps > 60) throw Failure("the chest can't be collected");
        driver.Tap(driver.Find("0.5,0.5"));
        driver.Wait(0.5);
    }
    if (const auto collect = Driver::Locate("@CollectChest")) driver.Tap(*collect);
    driver.Wait(3);
});

// wire: from here on in this process, prints `wire {...}` for each answer from a backend server, or its loss: the
// operation, the ticket it was sent with, its body and the answer's.
const Command Wire(
    "wire", [](Driver&, const Words&) { Driver::PrintsWire = true; }, Command::Needs::Nothing);

}  // namespace
}  // namespace Playtest
