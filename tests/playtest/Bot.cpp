#include "playtest/Bot.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/enemies/Enemy.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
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
constexpr Vec2 HalfStroke = {130, 40};
constexpr double DefaultPatience = 3600;

// What gets on with the game when something holds it, in the order of trying.
constexpr const char* WaysOn[] = {"@TutorialNext", "@UpgradeTower", "@TutorialTarget", "@NewEnemyOk",
                                  "@CloseHelp",    "\"Collect",     "\"Continue",      "\"OK",
                                  "@Close",        "0.5,0.5"};

bool CanPay(double price) {
    return CurrencyManager::Instance->CanSpendGold(price);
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
    if (!(AnswerWhatIsOpen() || CallBossBack() || OpenChest() || Build() || Upgrade())) SlashOrWait();
}

bool Bot::AnswerWhatIsOpen() {
    // Dialogs cover the battle without pausing it.
    if (CoreGameController::Instance->IsGamePlaying() && Driver::Reach(MapManager::Instance->RunAwayPoint()))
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
    const auto& spots = MapManager::Instance->CurrentBattleMap()->TowerPoints;
    const auto free = std::ranges::find_if(spots, [](const TowerPoint* spot) { return spot->IsActive; });
    if (free == spots.end()) return false;
    TowerPoint& spot = **free;

    const auto& choices = MapManager::Instance->PopUpInfos;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const TowerType type = choices[index].CardType;
        const double price = EntityManager::Instance->GetInitialTowerCost(type) + (spot.IsUnlocked ? 0 : spot.Price);
        if (!CardManager::Instance->GetTowerCardInfo(type)->Unlocked ||
            !EntityManager::Instance->IsTowerAvailable(type) || !CanPay(price))
            continue;
        return Tap(Driver::Locate(fmt::format("@Choice{}", index))) || Tap(Driver::Reach(&spot.Object()));
    }
    return false;
}

bool Bot::Upgrade() {
    const auto towers = EntityManager::Instance->Towers();
    if (towers.empty()) return false;
    TowerUnit& cheapest = **std::ranges::min_element(towers, {}, &TowerUnit::Cost);
    if (!CanPay(cheapest.Cost)) return false;
    if (cheapest.IsCurrentIPopUpProvider() && Tap(Driver::Locate("@UpgradeTower"))) return true;
    const Vec2 point = OnScreen(cheapest.Object().Position().XY() + TowerUnit::CenterOffset.XY());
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
