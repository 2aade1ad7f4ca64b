/*
 * Runs the store's page: whether it may open, what an opening and a closing do, and how the list
 * scrolls. OnOpened stops the game, refreshes the sections and then scrolls to the place asked for
 * in ScrollTo; Close continues the game. Each scroll is a routine that runs GoToNormalizedPosition
 * over several frames.
 */
#include "screens/store/StoreUI.h"

#include "battle/CoreGameController.h"
#include "engine/scene/Input.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/rewards/FreeGemShop.h"
#include "screens/store/ChestShop.h"
#include "screens/store/CopperShop.h"
#include "screens/store/DailyDealShop.h"
#include "screens/store/GemPackShop.h"
#include "screens/store/PackShop.h"

namespace VarnikTowerDefence {

namespace {
constexpr float ScrollDelay = 0.1f, ScrollSpeed = 1.25f;
}

void StoreUI::OnCreated() {
    CloseButton->OnClick.Subscribe(this, &StoreUI::OnCloseClick);
}

bool StoreUI::CanOpenStore() const {
    return PlayfabManager::Instance->IsReady() && Purchaser::Instance->IsInitialized() &&
           BottomMenuUI::Instance->IsStoreUnlocked();
}

void StoreUI::Close() {
    BottomMenuPage::Close();
    CoreGameController::Instance->ContinueGame();
}

void StoreUI::OnOpened() {
    if (!CanOpenStore()) {
        PrintScreenUI::Instance->Print("No internet connection!\nStore is not ready, try again later.");
        // Returns before ScrollTo is taken, so the section asked for is kept for a later opening.
        return Close();
    }
    CoreGameController::Instance->StopGame(true);
    // An exception from the packs hides that section alone, and the other five are still
    // refreshed. Theirs are not caught here.
    try {
        ThePackShop->Init();
    } catch (const std::exception& error) {
        ThePackShop->Hide();
        Log::Error(std::string("Pack ex: ") + error.what());
    }
    TheDailyDealShop->Init();
    TheChestShop->Init();
    TheCopperShop->Init();
    TheFreeGemShop->Init();
    TheGemPackShop->Init();

    // A scroll left over from before would pull the list towards its old target while the new one
    // runs, so it is stopped first.
    StopAllRoutines();
    // Reads the target and resets it in one step, so the next opening starts at the top unless a
    // target is set again.
    switch (std::exchange(ScrollTo, StoreScrollType::None)) {
        case StoreScrollType::FreeChest: ScrollToFreeChest(); break;
        case StoreScrollType::BuyGem: ScrollToBuyGem(); break;
        case StoreScrollType::BuyCopper: ScrollToBuyCopper(); break;
        default: ScrollToTop();
    }
    AnalyticsManager::Current->onPageOpened("store");
}

void StoreUI::ScrollToFreeChest() {
    ScrollToSection(*TheChestShop);
}

void StoreUI::ScrollToBuyGem() {
    ScrollToSection(*TheGemPackShop);
}

void StoreUI::ScrollToBuyCopper() {
    ScrollToSection(*TheCopperShop);
}

void StoreUI::ScrollToSection(const Component& section) {
    // The target is worked out once, before the routine's delay, so a section that changes its
    // height later doesn't move it.
    StartRoutine(GoToNormalizedPosition(ScrollR->NormalizedPositionOf(*section.Object().AsWidget())));
}

void StoreUI::MoveCameraForRatio(float wide, float mid, float lon) {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The bounds leave room for rounding around 0.75 and 0.5625. A screen of 1536 by 2048 gives
    // 0.75 and takes wide, 1080 by 1920 gives 0.5625 and takes mid, and 1080 by 2400 gives 0.45
    // and takes lon.
    StartRoutine(GoToNormalizedPosition(ratio > 0.73f && ratio < 0.77f   ? wide
                                        : ratio > 0.54f && ratio < 0.58f ? mid
                                                                         : lon));
}

// Each step starts from where the list is by then, so it slows down as it arrives.
Routine StoreUI::GoToNormalizedPosition(float y) {
    co_await GameSeconds(ScrollDelay);
    float t = 0;
    for (co_await EndOfFrame(); t < 1; co_await EndOfFrame()) {
        // Here t is the share of the remaining way covered in this frame: at 0.5 the list goes
        // half of what is left. It grows by 1.25 a second, so the loop lasts about 0.8 seconds.
        ScrollR->SetNormalizedPosition(std::lerp(ScrollR->NormalizedPosition(), y, t));
        t += Time::Delta() * ScrollSpeed;
    }
    // The loop ends without a step at t = 1, so the last bit of the way is set here.
    ScrollR->SetNormalizedPosition(y);
}

}  // namespace VarnikTowerDefence
