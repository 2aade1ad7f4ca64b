// What the player can't read off the screen: the backend's side of things, and the reminders.
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "platform/Backend.h"
#include "platform/Registry.h"
#include "playtest/Command.h"
#include "services/ReminderSchedule.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;
using Platform::Get;

void ExpectNumber(const char* what, double found, double wanted) {
    if (found != wanted) throw Failure(fmt::format("{}: {}", what, found));
}

// wallet GEMS [COPPER]
const Command Wallet("wallet", [](Driver&, const Words& words) {
    ExpectNumber("gems", CurrencyManager::Instance->Gem(), words.Number(0));
    if (words.Count() > 1) ExpectNumber("copper", CurrencyManager::Instance->Copper(), words.Number(1));
});

// agree: the backend has the wallet's gems and copper, and no change is queued.
const Command Agree("agree", [](Driver& driver, const Words&) {
    const auto answer = std::make_shared<std::optional<Platform::Balances>>();
    Get<Platform::Backend>().GetBalances([answer](const Platform::Balances& balances) { *answer = balances; },
                                         [](const Platform::BackendError&) {});
    if (!driver.WaitUntil([&] { return answer->has_value(); }, 5)) throw Failure("the backend doesn't answer");
    Platform::Balances balances = answer->value_or(Platform::Balances{});
    ExpectNumber("the backend's gems", balances["GM"], CurrencyManager::Instance->Gem());
    ExpectNumber("the backend's copper", balances["KC"], CurrencyManager::Instance->Copper());
    const OfflineCurrencyData& queue = SaveLoadManager::Instance->SaveData()->OfflineCurrency;
    ExpectNumber("queued gems", queue.GemAmount, 0);
    ExpectNumber("queued copper", queue.CopperAmount, 0);
});

// pending N: the backend keeps that many credited purchases that the game hasn't confirmed.
const Command Pending("pending", [](Driver& driver, const Words& words) {
    const auto answer = std::make_shared<std::optional<std::size_t>>();
    Get<Platform::Backend>().GetPendingPurchases(
        [answer](const std::vector<Platform::CreditedPurchase>& purchases) { *answer = purchases.size(); },
        [](const Platform::BackendError&) {});
    if (!driver.WaitUntil([&] { return answer->has_value(); }, 5)) throw Failure("the backend doesn't answer");
    ExpectNumber("pending purchases", static_cast<double>(answer->value_or(0)), words.Number(0));
});

// line loses OPERATION [S], line holds OPERATION S, line drops OPERATION [S]: the next request of that operation to a
// backend server waits S seconds before it leaves, and then loses its answer, is answered, or times out without having
// reached the server; a late loss is as a timeout. Requests behind it wait too.
const Command Line(
    "line",
    [](Driver&, const Words& words) {
        const std::string& fault = words.Raw(0);
        if (fault != "loses" && fault != "holds" && fault != "drops") throw Failure("loses, holds or drops");
        Driver::LineFaults.push_back({words.Raw(1), fault == "loses",
                                      fault == "holds" ? words.Number(2) : words.Number(2, 0), fault == "drops"});
    },
    Command::Needs::Nothing);

// stage N: the battle stands at that stage.
const Command AtStage("stage", [](Driver&, const Words& words) {
    ExpectNumber("stage", SaveLoadManager::Instance->SaveData()->StageDat.StageIndex, words.Number(0));
});

// reminders HOUR...: the stored reminders fall in those hours of the day, in that order. It doesn't start the game.
const Command Reminders(
    "reminders",
    [](Driver& driver, const Words& words) {
        const Services::ReminderSchedule stored(driver.Given().Profile / "reminders.json");
        std::string found, wanted;
        for (const auto& entry : stored.Pending()) found += fmt::format(" {}", Time::ToDate(entry.Due).Hour);
        for (std::size_t index = 0; index < words.Count(); ++index) wanted += " " + words.Raw(index);
        if (found != wanted) throw Failure("their hours are:" + found);
    },
    Command::Needs::Nothing);

// notified "text"...: since the last such line, the desktop has shown just those reminders.
const Command Notified("notified", [](Driver&, const Words& words) {
    const auto shown = std::exchange(dynamic_cast<Platform::HeadlessDevice&>(Get<Platform::Device>()).Notified, {});
    bool same = shown.size() == words.Count();
    for (std::size_t index = 0; same && index < shown.size(); ++index)
        same = shown[index].find(words.Text(index)) != std::string::npos;
    if (!same) throw Failure(fmt::format("it has shown: {}", fmt::join(shown, "; ")));
});

}  // namespace
}  // namespace Playtest
