/*
 * Checks what chests contain and what opening one grants. Roll only generates a chest's contents,
 * and nothing reaches the wallet or the cards until ApplyChest is called, so most tests look at
 * the rolled copies through CardsIn. The fixture tunes the chests before it starts the rules, with
 * numbers small enough to work out by hand, or large enough for shares to settle.
 */
#include "progression/ProgressionTest.h"
#include "progression/chests/ChestApplier.h"

namespace VarnikTowerDefence {

namespace {

class ChestsTest : public ProgressionTest {
protected:
    ChestsTest() {
        // Equal start and end ratios leave no room for chance in the currencies: 40 copper at 0.5
        // is always 20.
        Tune("chest", R"({
            "Wood": {"cardCount": 5, "cardperturn": 2, "gold": 3, "copper": 40, "gem": 7},
            "Iron": {"cardCount": 20000, "cardperturn": 1},
            "Gold": {"cardCount": 5, "cardperturn": -2}, "Free": {"cardCount": 5, "cardperturn": 0},
            "InGame": {"cardCount": 50, "cardperturn": 1, "givingRatio": 2},
            "General": {"goldStartRatio": 1, "goldEndRatio": 1, "copperStartRatio": 0.5, "copperEndRatio": 0.5,
                        "gemStartRatio": 0.5, "gemEndRatio": 0.5}})");
        Start();
    }

    static Chest Roll(ChestType type, int number = 1, int wave = 0, double goldBonus = 1) {
        return {type, metaManager::current->getChestContents(type, number, wave, goldBonus)};
    }

    using Copies = std::vector<std::pair<CardInfo*, int>>;
    static Copies CardsIn(const Chest& chest) {
        Copies copies;
        for (const auto& content : chest.Contents) {
            // The cast below is valid only for card contents, so the currencies have to be skipped
            // first.
            if (content->ContentType != ChestContentType::Card) continue;
            const auto& card = static_cast<const ChestCard&>(*content);
            copies.emplace_back(card.Info, card.Amount);
        }
        return copies;
    }
};

}  // namespace

TEST_F(ChestsTest, OpeningGrantsTheCurrenciesOfItsWaveAndCopiesOfOwnedCards) {
    // Emptied so that the wallet afterwards holds just what the chest gave.
    Wallet().Init(0, 0, 0, 0);
    ChestApplier::ApplyChest(Roll(ChestType::Wood, 1, 30, 4));
    // The chest's 3 times the gold bonus of 4 makes 12 times the gold of wave 30. Half of 7 gems
    // is 3.5, rounded down to 3.
    EXPECT_DOUBLE_EQ(Wallet().Gold(), metaManager::current->getWaveGold(30) * 12);
    EXPECT_EQ(Wallet().Copper(), 20);
    EXPECT_EQ(Wallet().Gem(), 3);

    int copies = 0;
    for (const CardInfo* card : Cards().GetAllUnlockedCards()) copies += card->Amount;
    EXPECT_EQ(copies, 5);
    // Still the three starting cards: the chest gave copies of owned cards and unlocked none.
    EXPECT_EQ(Cards().GetAllUnlockedCards().size(), 3u);
}

TEST_F(ChestsTest, APreviewAgreesWithThePurchaseEvenIfItHadToGenerateTheWave) {
    const Copies preview = CardsIn(Roll(ChestType::Iron, 9, 77));
    // Moves the shared random sequence on between the two rolls. The contents must depend on the
    // chest's number, not on how much was drawn before.
    SharedRandom().Value();
    EXPECT_EQ(CardsIn(Roll(ChestType::Iron, 9, 77)), preview);
    EXPECT_NE(CardsIn(Roll(ChestType::Iron, 10, 77)), preview);
}

TEST_F(ChestsTest, RarerCardsComeLessOften) {
    // Three common, two uncommon and two rare cards weigh 192, 64 and 32.
    for (const char* id : {"tower_ice", "tower_elf", "tower_rocket", "tower_teleport"}) Cards().UnlockCard(id);
    std::map<RarityType, double> percent;
    // Of 20000 copies, 200 are one percent. The weights add up to 288, so the shares are 192/288,
    // 64/288 and 32/288, or about 66.7, 22.2 and 11.1.
    for (const auto& [card, copies] : CardsIn(Roll(ChestType::Iron))) percent[card->BaseCard->Rarity] += copies / 200.0;
    EXPECT_EQ(percent.size(), 3u);
    EXPECT_NEAR(percent[RarityType::Common], 67, 1);
    EXPECT_NEAR(percent[RarityType::UnCommon], 22, 1);
    EXPECT_NEAR(percent[RarityType::Rare], 11, 1);
}

TEST_F(ChestsTest, OnlyCardsThatCanUseCopiesAreDrawn) {
    // This chest gives copies of towers only: the arrow takes all 50, and the dragon and slasher,
    // though owned, get none.
    EXPECT_EQ(CardsIn(Roll(ChestType::InGame)), (Copies{{&Tower(TowerType::arrow), 50}}));

    // A card can use 26 copies in all, so the tower and the slasher are full. The dragon has room
    // for one more and still gets all 5, because room is judged by what is held before the chest
    // is opened.
    Cards().GiveCard("tower_arrow", 26);
    Cards().GiveCard("slasher_dagger", 26);
    Cards().GiveCard("dragon_green", 25);
    EXPECT_EQ(CardsIn(Roll(ChestType::Wood)), (Copies{{Cards().GetSelectedDragonCard(), 5}}));

    Cards().GiveCard("dragon_green", 1);
    EXPECT_EQ(CardsIn(Roll(ChestType::Wood)), Copies{});
    // With every owned card full, the gold, copper and gems remain.
    EXPECT_EQ(Roll(ChestType::Wood).Contents.size(), 3u);
}

TEST_F(ChestsTest, ABadNumberOfCopiesATurnNeitherLoopsNorTakesCardsAway) {
    // These two are tuned to -2 and 0 copies a turn. The roll must still end, and hand out exactly
    // the 5 copies of cardCount.
    for (const ChestType type : {ChestType::Gold, ChestType::Free}) {
        int total = 0;
        for (const auto& [card, copies] : CardsIn(Roll(type))) {
            EXPECT_GE(copies, 0);
            total += copies;
        }
        EXPECT_EQ(total, 5);
    }
}

}  // namespace VarnikTowerDefence
