#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class CardInfo;
class TimedJob;

// Copies of up to three of the player's own cards, drawn anew each day. Price and copies go by the slot alone.
class DailyDealShop : public Component {
public:
    static constexpr int MaxDailyCard = 3;

    void Init();
    static int GetPrice(int index) { return std::array{10, 35, 75}.at(index); }
    static int GetAmount(int index) { return std::array{1, 5, 15}.at(index); }

    void Build() override;

    Template DailyDealPrefab;
    Handle<GameObject> ContentParent;
    Handle<Label> RemainingTimeText;

private:
    void OnCompleted();
    void OnClockTick(int seconds, const std::string& timeStr);
    void LoadSavedDailyDeals();
    void CreateNewRandomDailyDeals();
    void CleanupCards() { ContentParent->DestroyChildren(); }
    void CreateAndAddCard(CardInfo* ci, int gemPrice, int cardAmount);

    Handle<TimedJob> mTimedJob;
};

}  // namespace VarnikTowerDefence
