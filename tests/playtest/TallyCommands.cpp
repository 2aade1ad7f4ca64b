// Checks on what the player owns that hold whatever the prices and the chests' contents are tuned to.
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/InGameUI.h"
#include "hud/rewards/FlyingGoldPopup.h"
#include "platform/Files.h"
#include "playtest/Command.h"
#include "progression/cards/CardManager.h"
#include "screens/chests/ChestCardUI.h"
#include "screens/chests/ChestOpenUI.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;

// By the name on its tile: gems, copper, and the spare copies of each card.
using Tally = std::map<std::string, int>;
Tally gNoted;
std::vector<std::string> gPriceTexts;

Tally Owned() {
    Tally owned = {{"Gem", CurrencyManager::Instance->Gem()}, {"Copper", CurrencyManager::Instance->Copper()}};
    for (const CardInfo* card : CardManager::Instance->GetAllUnlockedCards())
        owned[card->BaseCard->ShortName] += card->Amount;
    return owned;
}

// tally [@Button]: notes what the player owns, and the price on that button, for the commands below.
const Command Note("tally", [](Driver& driver, const Words& words) {
    gNoted = Owned();
    gPriceTexts.clear();
    if (words.Count() == 0) return;
    driver.Find(words.Raw(0));
    for (const Label* label : Scene::Find(words.Raw(0).substr(1))->GetAllInChildren<Label>())
        gPriceTexts.push_back(label->Text());
});

// spent price|no Gem|Copper: since the tally, exactly its price has gone, or nothing.
const Command Spent("spent", [](Driver&, const Words& words) {
    const std::string spent = Extensions::ToStringNotation(gNoted.at(words.Raw(1)) - Owned().at(words.Raw(1)));
    if (words.Raw(0) == "no" ? spent != "0" : std::ranges::count(gPriceTexts, spent) == 0)
        throw Failure("spent " + spent);
});

// offered gold: the balloon's package that is open is of gold, and more than none.
const Command Offered("offered", [](Driver&, const Words& words) {
    if (words.Raw(0) != "gold") throw Failure("only gold is known");
    const FlyingGoldPopup& popup = *InGameUI::Instance->FlyingRewardPopup;
    if (!popup.Object().IsActive()) throw Failure("no package of gold is open");
    if (popup.RewardAmountText->Text() == "0") throw Failure("it offers 0 gold");
});

// revealed N: the open chest shows that many tiles. `revealed all`: its tiles are all that was gained since the tally.
const Command Revealed("revealed", [](Driver&, const Words& words) {
    const auto tiles = ChestOpenUI::Instance->ContentParent->GetAllInChildren<ChestCardUI>();
    if (words.Raw(0) != "all") {
        if (static_cast<double>(tiles.size()) != words.Number(0)) throw Failure(fmt::format("{} tiles", tiles.size()));
        return;
    }
    Tally expected = gNoted;
    for (const ChestCardUI* tile : tiles) {
        const auto entry = expected.find(tile->CardNameText_Tower->Text() + tile->CardNameText_Other->Text());
        const std::string& amount = tile->CardAmount->Text();
        if (entry != expected.end()) entry->second += std::stoi(amount.substr(amount.starts_with('x')));
    }
    for (const auto& [name, count] : Owned())
        if (count != expected[name]) throw Failure(fmt::format("{} {}, not {}", count, name, expected[name]));
});

// All but the gold that rewards add to and prices take from: one entry a line.
std::string Belongings() {
    std::string lines = fmt::format("gems {}\ncopper {}\nwave {}\n", CurrencyManager::Instance->Gem(),
                                    CurrencyManager::Instance->Copper(), StageController::Instance->TotalLevel());
    for (const ItemData& item : SaveLoadManager::Instance->SaveData()->Items)
        lines += fmt::format("{} {}+{}\n", item.Id, item.Amount, item.PreAmount);
    for (const CardInfo* card : CardManager::Instance->GetAllUnlockedCards())
        lines += fmt::format("{} level {}+{}\n", card->BaseCard->ID, card->Level, card->Amount);
    return lines;
}

// The wallet's gold and the gold that the save owes: a reward that a quit pays is still owed after a kill, and the
// next start offers it again.
double GoldOwned() {
    double gold = CurrencyManager::Instance->Gold();
    for (const OwedRewardData& owed : SaveLoadManager::Instance->SaveData()->OwedRewards)
        if (owed.Currency == CurrencyType::Gold) gold += owed.Amount;
    return gold;
}

// owned keep|same NAME: notes all that the player owns, in the profile so that it outlasts a restart, or finds it
// the same as when it was noted under that name. Gold may differ by rounding.
const Command Belonging("owned", [](Driver& driver, const Words& words) {
    const auto file = driver.Given().Profile / ("owned-" + words.Text(1));
    const double gold = GoldOwned();
    const std::string now = fmt::format("{:.17g}\n", gold) + Belongings();
    if (words.Raw(0) == "keep") {
        if (!Platform::Files::WritePrivate(file, now)) throw Failure("can't write " + file.string());
        return;
    }
    const std::string kept = Platform::Files::Read(file).value_or("");
    if (kept.empty()) throw Failure("nothing was noted as " + words.Text(1));
    const double keptGold = std::strtod(kept.c_str(), nullptr);
    if (std::abs(gold - keptGold) > 1e-9 * std::max(gold, keptGold) ||
        kept.substr(kept.find('\n')) != now.substr(now.find('\n')))
        throw Failure(fmt::format("it owns\n{}where it owned\n{}", now, kept));
});

}  // namespace
}  // namespace Playtest
