// Measures how a new game feels in time, as the bot plays it.
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/BottomMenuUI.h"
#include "playtest/Bot.h"
#include "playtest/Command.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;

// By name; times are in minutes.
std::map<std::string, double> Figures;

void Note(const std::string& figure, double minutes) {
    if (Figures.emplace(figure, minutes).second) fmt::print("{}: {:.1f}\n", figure, minutes);
}

// 0 during the onboarding.
int StageNow() {
    return CoreGameController::Instance->IsFakeSession() ? 0 : StageController::Instance->StageIndex();
}

// Runs before each turn of the bot, so a figure is as exact as a turn is long. A stage that drops
// back later takes nothing away, as `Note` has already kept the time.
void NoteFirsts(double minutes) {
    const auto isOpen = [](BottomMenuElement button) { return !BottomMenuUI::Instance->ButtonOf(button)->IsLocked(); };
    const std::pair<const char*, bool> firsts[] = {
        {"onboarding", StageNow() >= 1},
        {"first boss", StageNow() >= 2},
        {"second tower", EntityManager::Instance->Towers().size() >= 2},
        {"store", isOpen(BottomMenuElement::Store)},
        {"cards", isOpen(BottomMenuElement::GlobalUpgrade)},
        {"boosts", StageNow() >= metaManager::current->getDoubleBoostStage()},
        {"items", isOpen(BottomMenuElement::GlobalItem)}};
    for (const auto& [figure, happened] : firsts)
        if (happened) Note(figure, minutes);
}

void PrintStage(double minutes) {
    fmt::print("{:5.1f} stage {}", minutes, StageNow());
    for (const auto& [type, level] : EntityManager::Instance->GetCurrentTowerInfos())
        fmt::print(", {} {} (card {})", NameOf(type), level, CardManager::Instance->GetTowerCardLevel(type));
    fmt::print("\n");
}

// pace S: plays a new game for that long, printing each stage and figure as it comes.
const Command Pace("pace", [](Driver& driver, const Words& words) {
    int stage = 0, prestiges = 0, firstRunEnd = 0;
    double stageBegan = 0, longestStage = 0;
    // The turn is taken in the loop's step, so that each `continue` below still plays on.
    for (Bot bot(driver); driver.Seconds() < words.Number(0); bot.TakeTurn()) {
        const double minutes = driver.Seconds() / 60;
        NoteFirsts(minutes);
        if (StageNow() == stage) continue;
        // A stage's length is known only once it is left, so this must come before the notes on
        // the first run, whose last stage counts too.
        longestStage = std::max(longestStage, minutes - stageBegan);
        // A falling stage number is what counts as a prestige. This block needs the old `stage`
        // and `stageBegan`, which are overwritten just after it. If stage 3 began at minute 9 and
        // play falls to stage 1 at minute 20, the first run ends at stage 3, reached in 9 minutes.
        if (StageNow() < stage && ++prestiges == 1) {
            firstRunEnd = stage;
            Note("first prestige", minutes);
            Note("longest stage", longestStage);
            Note("first run to its last stage", stageBegan);
        }
        stage = StageNow();
        stageBegan = minutes;
        PrintStage(minutes);
        if (prestiges != 1 || stage != firstRunEnd) continue;
        // Continuing that example, stage 3 comes again at minute 26: 26 - 20 = 6 minutes, and 100
        // * 6 / 9 gives 66.7 percent.
        Note("second run to that stage", minutes - Figures["first prestige"]);
        Note("second run in percent",
             100 * Figures["second run to that stage"] / Figures["first run to its last stage"]);
    }
});

// figure "name" LEAST MOST: one that `pace` has printed.
const Command Figure("figure", [](Driver&, const Words& words) {
    const auto figure = Figures.find(words.Text(0));
    if (figure == Figures.end()) throw Failure("it never came");
    // Both bounds are inclusive and apply to the unrounded value: 2.04 is shown as 2.0 but exceeds
    // a MOST of 2.
    if (figure->second < words.Number(1) || figure->second > words.Number(2))
        throw Failure(fmt::format("it is {:.1f}", figure->second));
});

}  // namespace
}  // namespace Playtest
