#include "playtest/Bot.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Interface.h"
#include "hud/stage/StageUI.h"
#include "playtest/Command.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/field/CollectableGold.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"

namespace Playtest {

using namespace VarnikTowerDefence;

namespace {

// Seconds: a tap's effect coming to rest, a look at the field, and earning gold while the boss is away.
constexpr double TapPause = 0.35, Glance = 0.25, FarmingTime = 30;
constexpr float LongestHesitation = 0.2f;
constexpr Vec2 HalfStroke = {130, 40};
constexpr double DefaultPatience = 3600;
constexpr int WavesLookedAhead = 10, UpgradesWorthSaving = 8;

// What gets on with the game when something holds it, in the order of trying.
constexpr const char* WaysOn[] = {"@TutorialNext", "@UpgradeTower", "@TutorialTarget", "@NewEnemyOk",
                                  "@CloseHelp",    "\"Collect",     "\"Continue",      "\"OK",
                                  "\"Visit",       "\"Select",      "\"Cancel",        "@ConfirmUpgrade",
                                  "@CloseCard",    "@CloseQuests",  "@Close",          "0.5,0.5"};

bool CanPay(double price) {
    return CurrencyManager::Instance->CanSpendGold(price);
}

double Strength(TowerType type, int level) {
    return TowerUnit::GetTowerDPS(type, level, CardManager::Instance->GetTowerCardLevel(type)) *
           metaManager::current->getTowerCalculationFactor(type);
}

// Damage gained for each coin, by the next level or by all the levels up to the next rank.
double UpgradeWorth(const TowerUnit* tower) {
    const TowerType type = tower->CurrentTowerType;
    const int level = tower->SessionLevel;
    int rankStart = 0, nextRank = 0;
    metaManager::current->getNextTowerRankLevelBoundry(level, rankStart, nextRank);
    double rankCost = 0;
    for (int step = level; step < nextRank; ++step) rankCost += metaManager::current->getTowerCost(type, step);
    const double now = Strength(type, level);
    return std::max((Strength(type, level + 1) - now) / tower->Cost, (Strength(type, nextRank) - now) / rankCost);
}

// Towers can't be sold, so a kind is judged by what it will do with the gold of the furthest wave.
double BuildWorth(TowerType type) {
    const CardManager& cards = *CardManager::Instance;
    const double gold = metaManager::current->getWaveGold(StageController::MaxWave() + WavesLookedAhead);
    return metaManager::current->calculateTowerDPSfromCost(gold, type, cards.GetTowerCardLevel(type),
                                                           cards.GetTowerClassLevel(type));
}

TowerPoint* NextSpot() {
    const auto& spots = MapManager::Instance->CurrentBattleMap()->TowerPoints;
    const auto free = std::ranges::find_if(spots, [](const TowerPoint* spot) { return spot->IsActive; });
    return free == spots.end() ? nullptr : &**free;
}

// Of the spot and the tower together. Infinite for a kind that can't be built.
double BuildPrice(const TowerPoint& spot, const CardInfo& card) {
    const TowerType type = card.BaseCard->AsTower()->SubClassType;
    if (!card.Unlocked || !EntityManager::Instance->IsTowerAvailable(type)) return INFINITY;
    return EntityManager::Instance->GetInitialTowerCost(type) + (spot.IsUnlocked ? 0 : spot.Price);
}

// Once another tower is only a few upgrades' gold away.
bool IsSavingForTower(double upgradePrice) {
    const TowerPoint* spot = NextSpot();
    return spot && std::ranges::any_of(MapManager::Instance->PopUpInfos, [&](const auto& choice) {
               return BuildPrice(*spot, *choice.CInfo) < UpgradesWorthSaving * upgradePrice;
           });
}

Vec2 OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(world);
}

}  // namespace

bool Bot::Tap(std::optional<Vec2> point) {
    if (!point) return false;
    mDriver.Tap(*point);
    mDriver.Wait(TapPause);
    return true;
}

void Bot::TakeTurn() {
    if (!(ActInVillage() || AnswerWhatIsOpen() || CallBossBack() || OpenChest() || ClaimQuest() || UpgradeCard() ||
          GoToVillage() || Build() || Upgrade()))
        SlashOrWait();
    // Waves and chests are the same in every game, so this is what makes one seed's play differ from another's.
    mDriver.Wait(mDriver.Dice.Range(0.f, LongestHesitation));
}

bool Bot::AnswerWhatIsOpen() {
    // Dialogs cover the battle without pausing it; a tower's popup covers one end of the road at most.
    const MapManager& lands = *MapManager::Instance;
    if (CoreGameController::Instance->IsGamePlaying() &&
        (Driver::Reach(lands.RunAwayPoint()) || Driver::Reach(lands.StolenGoldPopUpPoint())))
        return false;
    return std::ranges::any_of(WaysOn, [this](const char* target) { return Tap(Driver::Locate(target)); });
}

bool Bot::CallBossBack() {
    GameObject* button = StageUI::Instance->CallBossButtonObject;
    if (!button->IsActive()) {
        mBossLeftAt.reset();
        return false;
    }
    if (!mBossLeftAt) mBossLeftAt = mDriver.Seconds();
    return mDriver.Seconds() > *mBossLeftAt + FarmingTime && Tap(Driver::Reach(button));
}

bool Bot::OpenChest() {
    for (GameObject* chest : CollectableGoldManager::Instance->ChestPool->Children())
        if (const auto* drop = chest->Get<CollectableGold>(); drop->Shadow->IsActive() && !drop->IsCollecting)
            if (Tap(Driver::Reach(chest))) return true;
    return false;
}

bool Bot::Build() {
    // The first tower is left to its lesson, unless that doesn't come.
    if (CoreGameController::Instance->CurrentPhase() < GamePhase::TowerBuild) return false;
    TowerPoint* spot = NextSpot();
    if (!spot) return false;

    const auto& choices = MapManager::Instance->PopUpInfos;
    const auto typeOf = [&](std::size_t index) { return choices[index].CInfo->BaseCard->AsTower()->SubClassType; };
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (CanPay(BuildPrice(*spot, *choices[index].CInfo)) &&
            (!best || BuildWorth(typeOf(index)) > BuildWorth(typeOf(*best))))
            best = index;
    }
    return best && (Tap(Driver::Locate(fmt::format("@Choice{}", *best))) || Tap(Driver::Reach(&spot->Object())));
}

bool Bot::Upgrade() {
    const auto towers = EntityManager::Instance->Towers();
    if (towers.empty()) return false;
    TowerUnit& best = **std::ranges::max_element(towers, {}, UpgradeWorth);
    if (!CanPay(best.Cost) || IsSavingForTower(best.Cost)) return false;
    if (best.IsCurrentIPopUpProvider() && Tap(Driver::Locate("@UpgradeTower"))) return true;
    const Vec2 point = OnScreen(best.Object().Position().XY() + TowerUnit::CenterOffset.XY());
    return !Interface::HitTest(point) && Tap(point);
}

// The oldest enemy is usually the nearest to the gold. A stroke also puts the field's popups away.
void Bot::SlashOrWait() {
    for (const Enemy* enemy : WaveManager::Instance->GetCurrentEnemies()) {
        const Vec2 body = OnScreen(enemy->BodyCentre());
        if (!enemy->IsActive || Interface::HitTest(body - HalfStroke)) continue;
        mDriver.Swipe(body - HalfStroke, body + HalfStroke);
        break;
    }
    mDriver.Wait(Glance);
}

namespace {

// The words are S, `until stage N [S]` or `until "text" [S]`.
void Repeat(Driver& driver, const Words& words, void (Bot::*act)()) {
    const bool until = words.Raw(0) == "until", forStage = until && words.Raw(1) == "stage";
    const auto done = [&] {
        return until &&
               (forStage ? StageController::Instance->StageIndex() >= words.Number(2) : Driver::Sees(words.Text(1)));
    };
    const double start = driver.Seconds();
    const double seconds = until ? words.Number(forStage ? 3 : 2, DefaultPatience) : words.Number(0);
    for (Bot bot(driver); !done() && driver.Seconds() < start + seconds;) (bot.*act)();
    if (until && !done())
        throw Failure(fmt::format("not reached; now at wave {}", StageController::Instance->TotalLevel()));
    if (act == &Bot::TakeTurn) fmt::print("played {:.0f} s\n", driver.Seconds() - start);
}

const Command Play("bot", [](Driver& driver, const Words& words) { Repeat(driver, words, &Bot::TakeTurn); });
// Only swipes at the enemies.
const Command Slash("slash", [](Driver& driver, const Words& words) { Repeat(driver, words, &Bot::SlashOrWait); });

}  // namespace
}  // namespace Playtest
