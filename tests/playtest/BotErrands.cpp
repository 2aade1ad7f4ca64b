// What the bot does away from the field.
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/BottomMenuUI.h"
#include "playtest/Bot.h"
#include "progression/cards/CardManager.h"
#include "screens/quests/QuestUI.h"
#include "world/buildings/OrbMapObject.h"
#include "world/lands/MapManager.h"
#include "world/prestige/PrestigeButtonManager.h"

namespace Playtest {

using namespace VarnikTowerDefence;

namespace {

// Seconds: the longest show before a button appears, and a glance at a new screen.
constexpr double LongestShow = 6, Reading = 0.5;
// Seconds in one stage after which a fresh run looks better, and the longest that the dragon takes to end a run.
constexpr double Patience = 360, PrestigeShow = 30;
// In prices of the next level.
constexpr double OrbsKept = 12;

bool IsUnlocked(BottomMenuElement button) {
    return !BottomMenuUI::Instance->ButtonOf(button)->IsLocked();
}

bool CanUpgrade(const CardInfo* card) {
    const metaManager& balance = *metaManager::current;
    return card->Level < balance.getIntMeta("cardMeta:MaxCardLevel") && CardManager::CanUpgradeCard(card) &&
           CurrencyManager::Instance->CanSpendCopper(
               balance.getCardUpgradeCopperCost(card->Level + 1, card->BaseCard->Rarity));
}

struct Purchase {
    MapType Land;
    OrbMapObject* Building;
};

// The cheapest of what orbs buy, if there are enough for it.
std::optional<Purchase> NextPurchase() {
    std::optional<Purchase> cheapest;
    for (const Map* land : MapManager::Instance->Maps) {
        if (land->MapMode() != MapModeType::Village) continue;
        for (MapObject* object : land->MapObjects) {
            auto* building = dynamic_cast<OrbMapObject*>(object);
            if (!building || (building->IsLocked && !building->IsSoftUnlocked) || !building->CanUpgrade()) continue;
            if (building->CanSpendOrb() && (!cheapest || building->GetCost() < cheapest->Building->GetCost()))
                cheapest = {land->MapT, building};
        }
    }
    return cheapest;
}

std::string ButtonOf(MapType land) {
    return fmt::format("@{}Button", NameOf(land));
}

bool IsShown(MapType land) {
    return MapManager::Instance->CurrentVillageMap()->MapT == land;
}

}  // namespace

bool Bot::TapThrough(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) {
        if (!mDriver.WaitUntil([&] { return Driver::Locate(target).has_value(); }, LongestShow)) return false;
        mDriver.Wait(Reading);
        if (!Tap(Driver::Locate(target))) return false;
    }
    return true;
}

bool Bot::ClaimQuest() {
    if (!QuestUI::Instance->ExclamationMark->IsActive() || !Tap(Driver::Locate("@QuestButton"))) return false;
    TapThrough({"@ClaimQuest", "@ClaimReward", "@CloseQuests"});
    return true;
}

// Copper goes to the towers only.
bool Bot::UpgradeCard() {
    if (!IsUnlocked(BottomMenuElement::GlobalUpgrade)) return false;
    const CardManager::List cards = CardManager::Instance->GetUnlockedCards(CardType::Tower);
    const auto ready = std::ranges::find_if(cards.rbegin(), cards.rend(), CanUpgrade);
    if (ready == cards.rend() || !Tap(Driver::Locate("@CardsButton"))) return false;
    mDriver.Wait(Reading);
    Tap(Driver::Locate("@CloseHelp"));
    TapThrough({"\"Towers", "@" + (*ready)->BaseCard->ID, "@UpgradeCard", "@ConfirmUpgrade"});
    return true;
}

// Not before the game has suggested a prestige, nor short of the last run's end.
bool Bot::IsStalled() {
    const int stage = StageController::Instance->StageIndex();
    if (std::exchange(mStage, stage) != stage) mStageBeganAt = mDriver.Seconds();
    return stage >= std::max(metaManager::current->getPrestigeTutorialStage(), StageController::MaxStage()) &&
           mDriver.Seconds() > mStageBeganAt + Patience;
}

bool Bot::GoToVillage() {
    if (!IsUnlocked(BottomMenuElement::Village) || !(IsStalled() || NextPurchase())) return false;
    return Tap(Driver::Locate("@VillageButton"));
}

bool Bot::ActInVillage() {
    if (!CoreGameController::Instance->IsVillage() || !Driver::Locate("@GoBattle")) return false;
    mDriver.Wait(Reading);
    if (SpendOrbs() || MakePrestige()) return true;
    if (Tap(Driver::Locate("@GoBattle")) && CoreGameController::Instance->ComeFromPrestige) ChooseCards();
    return true;
}

bool Bot::SpendOrbs() {
    const auto purchase = NextPurchase();
    if (!purchase) return false;
    if (!IsShown(purchase->Land)) return Tap(Driver::Locate(ButtonOf(purchase->Land)));
    // The first tap on a new building only opens it.
    if (!Tap(Driver::Reach(&purchase->Building->Object()))) return true;
    mDriver.Wait(Reading);
    // Several levels at a sitting, but leaving most of the orbs for the others.
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    while (Tap(Driver::Locate("@UpgradeBuilding")) && wallet.CanSpendOrb(OrbsKept * purchase->Building->GetCost())) {
    }
    return true;
}

bool Bot::MakePrestige() {
    if (!IsStalled()) return false;
    if (!IsShown(MapType::Prestige)) return Tap(Driver::Locate(ButtonOf(MapType::Prestige)));
    if (Tap(Driver::Reach(&PrestigeButtonManager::Instance->Object())) && TapThrough({"@AcceptPrestige"}))
        mDriver.WaitUntil([] { return CoreGameController::Instance && CoreGameController::Instance->ComeFromPrestige; },
                          PrestigeShow);
    return true;
}

// The newest of each kind.
void Bot::ChooseCards() {
    for (const CardType kind : {CardType::Dragon, CardType::Slasher})
        TapThrough({fmt::format("@{}Slot", NameOf(kind)),
                    "@Select_" + CardManager::Instance->GetUnlockedCards(kind).back()->BaseCard->ID});
    TapThrough({"@ConfirmSlots"});
}

}  // namespace Playtest
