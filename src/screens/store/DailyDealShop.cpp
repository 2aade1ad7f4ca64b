/*
 * Sells copies of a few unlocked cards for gems and replaces them when a daily timer runs out.
 * Init shows the saved deals or, once the timer has completed, draws new ones and restarts it.
 * Only the card ids are saved, in slot order: price and amount are worked out again from the
 * position, so reordering the ids would change what each card costs.
 */
#include "screens/store/DailyDealShop.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "data/util/Extensions.h"
#include "progression/cards/CardManager.h"
#include "screens/store/DailyCardUI.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DailyDealShop::Build() {
    DailyDealPrefab = Template("DailyDeal", [](GameObject& tile) {
        tile.Add<Widget>();
        tile.Add<DailyCardUI>();
    });
    Add(Column(Heading("Daily Deals"), StoreParts::Countdown(RemainingTimeText),
               Row().Gap(28).Margin(0, 8, 0, 0).Bind(ContentParent))
            .Gap(8)
            .FillX());
}

void DailyDealShop::Init() {
    // Init can run again, so the handle guards the subscriptions; a second pair would handle each
    // tick twice.
    if (!mTimedJob) {
        mTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::DailyDeal);
        mTimedJob->OnClockTick.Subscribe(this, &DailyDealShop::OnClockTick);
        mTimedJob->OnCompleted.Subscribe(this, &DailyDealShop::OnCompleted);
    }
    // OnCompleted does nothing on an inactive object, so the shop must be active before Init for
    // new deals to appear.
    if (mTimedJob->IsCompleted()) return OnCompleted();
    RemainingTimeText->SetText(TimedJob::ClockText(mTimedJob->GetRemainingSeconds()));
    LoadSavedDailyDeals();
}

void DailyDealShop::OnClockTick(int, const std::string& timeStr) {
    if (Object().IsActive()) RemainingTimeText->SetText(timeStr);
}

// While the store is closed this waits for its next opening.
void DailyDealShop::OnCompleted() {
    if (!Object().IsActive()) return;
    CreateNewRandomDailyDeals();
    mTimedJob->Restart(true);
}

void DailyDealShop::CreateNewRandomDailyDeals() {
    CleanupCards();
    const int maxLevel = metaManager::current->getIntMeta("cardMeta:MaxCardLevel");
    CardManager::List cards = CardManager::Instance->GetAllUnlockedCards();
    std::erase_if(cards, [maxLevel](const CardInfo* card) { return card->Level >= maxLevel; });
    if (cards.empty()) return;
    Extensions::Shuffle(cards);
    SaveLoadManager::Instance->SetDailyDealPurchaseReset();
    std::vector<std::string> ids;
    // With two cards left, slot 0 sells 1 copy for 10 and slot 1 sells 5 for 35; the third slot
    // isn't made.
    for (int slot = 0; slot < MaxDailyCard && slot < std::ssize(cards); ++slot) {
        ids.push_back(cards[slot]->BaseCard->ID);
        CreateAndAddCard(cards[slot], GetPrice(slot), GetAmount(slot));
    }
    SaveLoadManager::Instance->SetDailyDealCards(std::move(ids));
}

void DailyDealShop::LoadSavedDailyDeals() {
    CleanupCards();
    std::vector<std::string> ids = SaveLoadManager::Instance->SaveData()->DailyDeal.CardIds;
    // The timer isn't restarted here, so a first set of deals lasts only for the time that is
    // left.
    if (ids.empty()) return CreateNewRandomDailyDeals();
    if (std::ssize(ids) > MaxDailyCard) {
        // Keeps the last three: of five ids the first two go, and the third moves to slot 0.
        // GetPrice and GetAmount throw from index 3 on, so longer lists must be cut before the
        // loop.
        ids.erase(ids.begin(), ids.end() - MaxDailyCard);
        SaveLoadManager::Instance->SetDailyDealCards(ids);
        Log::Warning("Removed extra added daily deals.");
    }
    for (int slot = 0; slot < std::ssize(ids); ++slot)
        CreateAndAddCard(CardManager::Instance->GetCardByID(ids[slot]), GetPrice(slot), GetAmount(slot));
}

void DailyDealShop::CreateAndAddCard(CardInfo* ci, int gemPrice, int cardAmount) {
    DailyDealPrefab.Instantiate(ContentParent)->Get<DailyCardUI>()->Init(ci, gemPrice, cardAmount);
}

}  // namespace VarnikTowerDefence
