/*
 * Works the screens for cards, items, chests and quests and checks what their buttons change in
 * the battle, the wallet and the save. Start prepares a save at stage 9 with one arrow tower and
 * enough money for upgrades. The tests then act on the screens' shared instances, let game time
 * pass, and compare values read before with values read after. Those instances exist for one run
 * of the game, so a test reads them afresh after a restart.
 */
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/menu/GlobalUpgradeUI.h"
#include "hud/menu/TabUI.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemManager.h"
#include "screens/cards/CardUpgradeUI.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/cards/SlotPopupUI.h"
#include "screens/cards/SlotScreenCard.h"
#include "screens/cards/SlotScreenUI.h"
#include "screens/chests/ChestOpenUI.h"
#include "screens/items/ClickUseUIItem.h"
#include "screens/items/DragItem.h"
#include "screens/items/GlobalItemUI.h"
#include "screens/quests/QuestItemView.h"
#include "support/GameTest.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "towers/items/MineItem.h"

namespace VarnikTowerDefence {
namespace {

class Collection : public GameTest {
protected:
    // A test's own preparation runs last, so it can override what is set here, as the one that
    // clears the towers does. The default is empty and is skipped.
    void Start(const Preparation& more = {}) {
        StartOnboarded([&](SaveData& save) {
            GoToStage(save, 9);
            PlaceTower(save, 0, TowerType::arrow, 40);
            save.TutData.CardUpgrade = save.TutData.GlobalItemUI = save.TutData.GlobalCardUpgradeUI = true;
            save.CurData.Copper = save.CurData.Gem = 50'000;
            FindRecord(save.Cards, &CardData::Id, "tower_arrow")->Amount = 500;
            if (more) more(save);
        });
    }
    void PayForUpgrade() {
        DetailedCardUI::Instance->Open(&Arrow(), true);
        DetailedCardUI::Instance->UpgradeCard();
    }
    // The object with this id, or a parent of it, carries the UIItem, so the search goes down by
    // name and then up by type.
    static UIItem* RowOf(const std::string& id) {
        return BottomMenuUI::Instance->GlobalItem->Object().Find(id)->GetInParents<UIItem>();
    }
    // The row's button only asks; the item is used once the confirmation is accepted.
    void UseItem(const std::string& id) {
        RowOf(id)->UseButtonClicked();
        GlobalConfirmationUI::Instance->Accept();
    }
    static CardInfo& Arrow() { return *CardManager::Instance->GetTowerCardInfo(TowerType::arrow); }
    // Needs a tower on the field, and looks it up on each call, so a value read through it is the
    // current one.
    static TowerUnit& Tower() { return *EntityManager::Instance->Towers().front(); }
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance; }
};

TEST_F(Collection, AnUpgradedCardsTowersLookNewAndHitHarderAtTheSameLevel) {
    Start();
    const double damage = Tower().Damage;
    // Compares the address of the rig in use, so a different pointer means that the tower wears
    // another rig.
    const auto look = [] { return &Tower().Object().GetInChildren<Figure>()->CurrentRig(); };
    const Rig* oldLook = look();
    // The level rises with the payment; the celebration only shows it.
    PayForUpgrade();
    Pass(1);
    EXPECT_GT(Tower().Damage, damage);
    EXPECT_NE(look(), oldLook);
    // The card's level rose, not the tower's own, which is still the 40 that Start gave it.
    EXPECT_EQ(Saved().Towers.front().Level, 40);
}

TEST_F(Collection, MinimisingDuringAnUpgradeSavesItOnce) {
    Start();
    PayForUpgrade();
    Scene::Pause(true);
    // Both the pause and the closing come after one payment. If each counted, the card would
    // restart at level 3.
    CardUpgradeUI::Instance->Close();
    CrashAndRestart();
    EXPECT_EQ(Arrow().Level, 2);
}

TEST_F(Collection, AnUpgradeConfirmedEarlyDoesNotGoOnBehindTheScenes) {
    Start();
    PayForUpgrade();
    // Half a second is short of the celebration's end, and the four seconds after the closing
    // would show it if it went on.
    Pass(0.5);
    CardUpgradeUI::Instance->Close();
    Pass(4);
    EXPECT_EQ(Arrow().Level, 2);
    EXPECT_EQ(CardUpgradeUI::Instance->LevelProgressBar->FillAmount, 1);
    EXPECT_FALSE(CardUpgradeUI::Instance->BurstParticle->IsShown());
}

TEST_F(Collection, NewsOfSeveralCardsOpensTheTabOfTheTower) {
    Start();
    CardManager::Instance->UnlockCard("tower_ice");
    CardManager::Instance->UnlockCard("dragon_red");
    GlobalUpgradeUI& page = *BottomMenuUI::Instance->GlobalUpgrade;
    // The slasher tab is chosen first, so that the tower tab can only be showing because opening
    // the page switched to it.
    page.OnSlasherTabClick(true);
    page.ToggleOpen();
    EXPECT_TRUE(page.TowerTab->Object().IsActive());
    EXPECT_TRUE(page.TowerTabToggle->IsOn());
    EXPECT_FALSE(page.SlasherTab->Object().IsActive());
}

TEST_F(Collection, AnEmptyChestClosesAtOnceAndOnlyAFieldChestResumesTheBattle) {
    Start();
    // The case that must not resume runs first, so a battle already going from the other case
    // cannot hide a fault in it.
    for (const bool resumes : {false, true}) {
        const int opened = Saved().OpenedChestCount;
        ChestOpenUI::Instance->Open({}, resumes);
        // Opening counts the chest even when it holds nothing.
        EXPECT_EQ(Saved().OpenedChestCount, opened + 1);
        Pass(1);
        Tap(ChestOpenUI::Instance->ConfirmButton);
        Step(2);
        EXPECT_FALSE(ChestOpenUI::Instance->IsOpen());
        EXPECT_EQ(CoreGameController::Instance->IsGamePlaying(), resumes);
    }
}

TEST_F(Collection, EveryLastingItemChangesWhatItsRowNamesAndCostsItsPrice) {
    // Each measure grows as the item helps. FireRate falls as the tower shoots faster, so its
    // inverse is taken: from 0.5 to 0.25 the measure goes from 2 to 4.
    const std::function<double()> damage = [] { return Tower().Damage; }, gold = BonusManager::GetGoldBonus,
                                  shots = [] { return 1. / Tower().FireRate; }, pace = Time::Scale;
    const std::pair<const char*, std::function<double()>> cases[] = {
        {"item_damage_bonus", damage},      {"item_attack_speed", shots},      {"item_gold_bonus", gold},
        {"item_periodic_damage", damage},   {"item_periodic_gold", gold},      {"item_fast_forward_tier1", pace},
        {"item_fast_forward_tier2", pace},  {"item_fast_forward_tier3", pace}, {"item_attack_speed_tier1", shots},
        {"item_attack_speed_tier2", shots}, {"item_attack_speed_tier3", shots}};
    Start();
    for (const auto& [id, measure] : cases) {
        const double before = measure();
        // The price is taken from the row before the use, so the check follows whatever the row
        // charges.
        const int gems = Wallet().Gem(), price = RowOf(id)->gemPrice;
        UseItem(id);
        EXPECT_GT(measure(), before) << id;
        EXPECT_EQ(Wallet().Gem(), gems - price) << id;
        // A day away gives a timed item the time to run out, and the next case reads its own
        // starting value, so lasting bonuses do not disturb it.
        Away(86'400);
        Step(2);
    }
}

TEST_F(Collection, TheInstantItemsGiveWhatTheirRowsPromise) {
    Start([](SaveData& save) {
        GoToStage(save, metaManager::current->getMinimumPrestigeStage());
        save.Towers.front().Level = 1500;
    });
    Pass(5);
    GlobalItemUI& page = *BottomMenuUI::Instance->GlobalItem;
    page.ToggleOpen();
    // The offer is valued before the item is used, because the use may change what it is worth.
    const double orbs = Wallet().Orb() + CurrencyManager::GetPrestigeOfferOrbAmount(true);
    UseItem("item_prestige_pass");
    EXPECT_EQ(Wallet().Orb(), orbs);

    const double gold = Wallet().Gold() + CurrencyManager::GetOfferedGoldAmount();
    UseItem("item_gold_bag");
    EXPECT_FALSE(page.IsOpened());
    // The gold arrives over time and the battle may add its own, so the test waits for at least
    // the promised sum.
    EXPECT_TRUE(PassUntil([&] { return Wallet().Gold() >= gold; }, 15));

    page.ToggleOpen();
    // The number is read from the row's text: "Skip 12" without its first five characters gives
    // 12, and stoi stops at whatever follows the digits.
    const int waves = std::stoi(RowOf("item_skip_stage")->InfoText->Text().substr(std::strlen("Skip ")));
    // A skip of one or two waves would be hard to tell from waves won in play during the wait.
    ASSERT_GT(waves, 2);
    const int goal = StageController::Instance->TotalLevel() + waves;
    UseItem("item_skip_stage");
    EXPECT_FALSE(page.IsOpened());
    EXPECT_TRUE(PassUntil([&] { return StageController::Instance->TotalLevel() >= goal; }, 6));
}

TEST_F(Collection, AWorthlessGoldBagIsRefused) {
    // Late in a run it is worth the current wave, and none has begun.
    Start([](SaveData& save) { save.Towers.clear(); });
    ASSERT_EQ(CurrencyManager::GetOfferedGoldAmount(), 0);
    auto* row = RowOf("item_gold_bag");
    // The row is brought up to date first, so that its button reflects the worthless offer.
    BottomMenuUI::Instance->GlobalItem->ResetItems();
    EXPECT_FALSE(row->UseButton->IsInteractable());
    row->NegativeFeedbackButtonClicked();
    EXPECT_TRUE(Shows("There is no gold to take"));
}

TEST_F(Collection, ARecycledQuestRowKeepsNothingOfItsLastQuest) {
    auto* row = AddScreen<Widget>("List", 0)->Object().AddChild("Row")->Add<QuestItemView>();
    QuestItemModel quest;
    quest.IsCompleted = true;
    quest.RewardText = "First";
    row->Show(quest, 0);
    ASSERT_TRUE(Shows("Claim"));

    // Only the index changes, so the quest still carries "First" and its completed mark. With
    // index 1 ahead of the 0 passed to Show, neither may be seen.
    quest.QuestIndex = 1;
    row->Show(quest, 0);
    EXPECT_FALSE(Shows("First") || Shows("Claim"));

    quest.IsClaimed = true;
    quest.RewardText = "Second";
    // Index 1 now lies behind the 2 passed in: the reward is shown again, but a claimed quest has
    // nothing to press.
    row->Show(quest, 2);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_FALSE(Shows("Claim"));
}

TEST_F(Collection, TheRunsCardsAreSavedOnceBothAreChosenAndAReopenedListStaysOpen) {
    Start();
    for (const char* id : {"dragon_green", "slasher_poison"}) CardManager::Instance->UnlockCard(id);
    SlotScreenUI& slots = *SlotScreenUI::Instance;
    bool confirmed = false;
    slots.Open([&] { confirmed = true; });
    slots.SelectDragonButton->OnClick.Raise();
    Scene::Find("Select_dragon_green")->Get<Button>()->OnClick.Raise();
    // One card of the two is not enough to confirm.
    EXPECT_FALSE(slots.ConfirmButton->IsInteractable());

    // No time passes between choosing the dragon and opening the list again, so this opening meets
    // any closing still under way. The list must still take a tap a second later.
    slots.SelectSlasherButton->OnClick.Raise();
    Pass(1);
    Tap(Scene::Find("Select_slasher_poison")->Get<Button>());
    Pass(1);
    ASSERT_EQ(Saved().SelectedCards.size(), 2u);
    EXPECT_EQ(Saved().SelectedCards[1].Id, "slasher_poison");
    // Choosing saves the cards, but the callback waits for the confirm button.
    EXPECT_FALSE(confirmed);
    Tap(slots.ConfirmButton);
    EXPECT_TRUE(confirmed);
}

TEST_F(Collection, OnlyAFieldItemIsUsedUpByADrag) {
    Start();
    auto* drag = Scene::Add<DragItem>("Drag");
    int used = 0;
    // A plain Component is not the item that a Mine drag needs, so the object is destroyed and the
    // callback is not run. The count of 1 further down covers this drag too.
    drag->Init(ItemType::Mine, Template::Of<Component>("Dud"), {}, [&] { ++used; });
    drag->UseItem({1, 2});
    EXPECT_TRUE(Logged("Couln't find item, destroying: Mine"));
    EXPECT_EQ(Scene::Find("Dud"), nullptr);

    drag->Init(ItemType::Mine, Template::Of<MineItem>("DraggedMine"), {}, [&] { ++used; });
    drag->UseItem({1, 2});
    EXPECT_EQ(used, 1);
    EXPECT_EQ(Scene::Find("DraggedMine")->Position().Y, 2);
}

}  // namespace
}  // namespace VarnikTowerDefence
