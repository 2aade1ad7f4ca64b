/*
 * Shows the orbs a prestige has earned and pays them when they are collected. Open stores the
 * amount, the currency and a callback, and stops the game. OnGiveReward pays at once and closes
 * after a delay, and Close continues the game before it runs the callback.
 */
#include "world/prestige/PrestigeRewardConfirmationPopup.h"
#include "battle/CoreGameController.h"
#include "data/util/Extensions.h"
#include "hud/flights/FlyingManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr float CloseDelay = 1;
}

void PrestigeRewardConfirmationPopup::Build() {
    const auto orb = [](float size, float x, float y) { return Icon("icons/orb", size).Float().Shift(x, y); };
    const Node hoard = Stack(orb(84, -130, -62), orb(84, 130, -62), orb(108, -78, -56), orb(108, 78, -56),
                             Breathes(Icon("icons/prestige", 230)));
    ParentCanvas = Add(Popup(Ribbon("Prestige Reward", Tone::Gold),
                             Column(OnRays(hoard, 440).Bind(FlyOrigin),
                                    Inset().MinSize(340, 0).Add(PriceTag("icons/orb", RewardAmountText, 50)),
                                    Paragraph("Spend your orbs at the stones to come back stronger!"),
                                    TextButton("Collect").Bind(ConfirmButton)))
                           .Hidden());
}

void PrestigeRewardConfirmationPopup::OnCreated() {
    // The base class does its own setup first; this class adds only its Instance.
    RewardConfirmationPopup::OnCreated();
    Instance = this;
}

void PrestigeRewardConfirmationPopup::Open(CurrencyType currType, double rewardAmount, std::function<void()> onClose) {
    mRewardAmount = rewardAmount;
    RewardAmountText->SetText(Extensions::ToStringNotation(rewardAmount));
    // Made tappable again at each opening, whatever state the last collecting left it in.
    ConfirmButton->SetInteractable(true);
    mOnClose = std::move(onClose);
    pCurrType = currType;
    ParentCanvas->Show();
    CoreGameController::Instance->StopGame(false);
}

void PrestigeRewardConfirmationPopup::OnGiveReward() {
    GiveReward(mRewardAmount);
    // The popup stays up for CloseDelay, so the icons are seen leaving it.
    CallLater("LateClose", CloseDelay, [this] { LateClose(); });
}

void PrestigeRewardConfirmationPopup::GiveReward(double amount) {
    CoreGameController::Instance->PayPrestigeOrbs(amount);
    // The icons are only for show: the full amount is already paid. Five million orbs still send
    // no more than MaxScatterCoinCount icons, and an amount too large for an int is capped before
    // the comparison.
    const int icons = std::min(SaturatingInt(amount), FlyingManager::MaxScatterCoinCount);
    FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, pCurrType, icons, FlyOrigin);
}

void PrestigeRewardConfirmationPopup::Close() {
    ParentCanvas->Hide();
    CoreGameController::Instance->ContinueGame();
    // The callback is taken out before it runs, so it runs once per Open, and one that opens this
    // popup again doesn't lose the new callback.
    if (const auto onClose = std::exchange(mOnClose, {})) onClose();
}

}  // namespace VarnikTowerDefence
