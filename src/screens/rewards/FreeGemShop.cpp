/*
 * Lays out the store's free gem offer and pays for a watched video. While a wait runs, ShowWait
 * swaps the reward amount for the timer row. GiveReward adds the gems to the balance first and
 * then sends their picture flying from the shop icon.
 */
#include "screens/rewards/FreeGemShop.h"

#include "data/CurrencyManager.h"
#include "hud/flights/FlyingManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void FreeGemShop::Build() {
    Add(Panel(Tone::Dark)
            .Flowing(Flow::Row)
            .Gap(14)
            .FillX()
            .Add(OnRays(Icon("store/gems_1", 120).Bind(ShopIconTrans), 150),
                 Column(Caption("Watch a video", 24), Caption("", 38, Palette::Gold).Bind(RewardAmountText),
                        Row(Icon("icons/clock", 36), Caption().Bind(TimerText)).Gap(8).Bind(TimerParentObj).Hidden())
                     .Grow(),
                 Stack(VideoButton("Free").Named("StoreFreeGems").Bind(PlayVideoButton),
                       RefusalCover().Named("StoreFreeGemsRefusal"))));
    PlayVideoButton->OnClick.Subscribe(this, &FreeGemShop::OnPlayVideoClicked);
}

void FreeGemShop::ShowWait(bool waiting) {
    TimerParentObj->SetActive(waiting);
    // Build leaves this label empty; it gets its number when the clock of Init first finds no wait
    // running.
    RewardAmountText->SetText(waiting ? "" : std::to_string(CurrentGemAmount()));
    RewardAmountText->Object().SetActive(!waiting);
}

void FreeGemShop::GiveReward(int reward) {
    CurrencyManager::Instance->IncreaseGem(reward, true);
    FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, CurrencyType::Gem, reward, ShopIconTrans);
}

}  // namespace VarnikTowerDefence
