/*
 * Checks which cards a player owns, how copies turn into levels, and what of this a save keeps.
 * Each test calls Start for a new player, acts through the card manager, and often calls Restart,
 * which saves and sets everything up anew, so that what it reads afterwards came from the save.
 * The costs follow the small table that the fixture tunes: 2, 4 and 10 copies.
 */
#include "progression/ProgressionTest.h"

namespace VarnikTowerDefence {

using CardsTest = ProgressionTest;

TEST_F(CardsTest, ANewPlayerOwnsOneCardOfEachKindAndEveryTypeHasItsCard) {
    Start();
    EXPECT_EQ(Cards().GetAllUnlockedCards(),
              (CardManager::List{&Tower(TowerType::arrow), Cards().GetSelectedDragonCard(),
                                 Cards().GetSelectedSlasherCard()}));
    // The default dragon and slasher count as selected without being written to the save, while
    // the save lists all 25 cards, locked ones included.
    EXPECT_TRUE(Saved().SelectedCards.empty());
    EXPECT_EQ(Saved().Cards.size(), 25u);
    // Relies on the enumerators running from 0 without gaps up to golden_rocket. A type added
    // after that one needs a new bound here.
    for (int type = 0; type <= static_cast<int>(TowerType::golden_rocket); ++type)
        EXPECT_TRUE(Cards().GetTowerCardInfo(static_cast<TowerType>(type))) << type;

    const auto grouped = Cards().GetTowerCardsGroupedByClass();
    EXPECT_EQ(grouped[1], &Tower(TowerType::elf));
    EXPECT_EQ(grouped[6], &Tower(TowerType::ice));
    EXPECT_EQ(grouped[12], &Tower(TowerType::cannon));
}

TEST_F(CardsTest, GiftsUnlockAndUpgradesSpendCopiesAndBothSurviveARestart) {
    Start();
    std::vector<CardEventType> events;
    Cards().OnCardStateChanged.Subscribe(this, [&](CardEventType type, CardInfo*) { events.push_back(type); });

    // The first copy unlocks the card and is kept as a copy, but the first upgrade costs 2, so
    // there is no notice yet. With 11 copies there is.
    Cards().GiveCard("tower_ice", 1);
    EXPECT_FALSE(Tower(TowerType::ice).CanUpgradeNotif);
    Cards().GiveCard("tower_ice", 10);
    EXPECT_TRUE(Tower(TowerType::ice).CanUpgradeNotif);
    Cards().UpgradeCard("tower_ice");
    Cards().UpgradeCard("tower_ice");
    // An unknown id is ignored and raises no event, as the list below shows.
    Cards().GiveCard("no_such_card", 1);
    using enum CardEventType;
    EXPECT_EQ(events, (std::vector{Unlock, GiveCard, GiveCard, Upgrade, Upgrade}));

    Restart();
    // Taken after Restart, since the managers are built anew. Of 11 copies the upgrades took 2 and
    // 4, which leaves 5 at level 3, and the total still counts those spent. The most a card can
    // use is 26: four upgrades up to level 5 cost 2 + 4 + 10 + 10, the table's last entry serving
    // twice.
    const CardInfo& ice = Tower(TowerType::ice);
    EXPECT_EQ(std::tuple(ice.Unlocked, ice.Level, ice.Amount), std::tuple(true, 3, 5));
    EXPECT_EQ(ice.GetTotalCardCount(), 11);
    EXPECT_EQ(ice.MaxCardCount, 26);

    // This upgrade costs 10 and only 5 are held. The level rises all the same, and the amount
    // stops at 0 with a logged message, so a caller has to check the price beforehand.
    Cards().UpgradeCard("tower_ice");
    EXPECT_EQ(std::pair(ice.Level, ice.Amount), std::pair(4, 0));
    EXPECT_TRUE(Logged("Card amount can't be lower than 0"));
}

TEST_F(CardsTest, TheSelectionAndTheClassLevelsAreSaved) {
    Start();
    // Only a dragon is selected, so the slasher falls back to its default. The rocket is of the
    // heavy class and goes from level 1 to 2, while the ice tower's class stays at 1.
    Cards().SetSelectedCards({Cards().GetDragonCardInfo(DragonType::red)});
    Cards().UpgradeTowerClassLevel(TowerClassType::Heavy);
    Cards().SetDragonClassLevel(7);
    Cards().UpgradeSlasherClassLevel();
    Restart();
    EXPECT_EQ(Cards().GetSelectedDragonCard()->BaseCard->ID, "dragon_red");
    EXPECT_EQ(Cards().GetSelectedSlasherCard()->BaseCard->ID, "slasher_dagger");
    EXPECT_EQ(Cards().GetTowerClassLevel(TowerType::rocket), 2);
    EXPECT_EQ(Cards().GetTowerClassLevel(TowerType::ice), 1);
    EXPECT_EQ(Cards().GetDragonClassLevel(), 7);
    EXPECT_EQ(Cards().GetSlasherClassLevel(), 2);
}

TEST_F(CardsTest, ASaveOfAnotherVersionLosesNothing) {
    Start();
    // The entry with the unknown id stays in the save beside the 25 known cards, hence 26, but
    // makes no card. A stored level of 0 is read as 1, and an unknown selection gives way to the
    // default dragon.
    Saved().Cards = {{"from_the_future", true, 4, 9}, {"tower_elf", true, 0, 3}};
    Saved().SelectedCards = {{"from_the_future"}};
    Restart();
    EXPECT_FALSE(Cards().GetCardByID("from_the_future"));
    EXPECT_EQ(Saved().Cards.front().Amount, 9);
    EXPECT_EQ(Saved().Cards.size(), 26u);
    EXPECT_EQ(Cards().GetCards(CardType::Tower).front(), &Tower(TowerType::elf));
    EXPECT_EQ(Cards().GetTowerCardLevel(TowerType::elf), 1);
    EXPECT_TRUE(Cards().GetSelectedDragonCard());
}

}  // namespace VarnikTowerDefence
