/*
 * Takes a chest from its grant to the closing of the screen. Open applies the chest, resets the
 * screen and starts the opening animation; a timer then reveals the first content, and each later
 * press reveals one more until mChestCardIndex reaches the end. Then the confirm button appears,
 * and its click sends the contents flying, fades the backdrop and schedules Close. CleanUp runs
 * both on opening and on closing, so one chest leaves nothing on the screen for the next.
 */
#include "screens/chests/ChestOpenUI.h"

#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/scene/Input.h"
#include "engine/ui/Node.h"
#include "progression/cards/CardInfo.h"
#include "progression/chests/ChestApplier.h"
#include "screens/chests/ChestCardUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr float OpeningSeconds = 0.5f, SecondsPerIcon = 0.1f, FlightSeconds = 1.1f;
constexpr const char* FadeKey = "Backdrop";

const char* TriggerFor(const ChestContent& content) {
    // Contents other than cards must leave here, because the cast below is unchecked.
    if (content.ContentType != ChestContentType::Card) return "click";
    const RarityType rarity = static_cast<const ChestCard&>(content).Info->BaseCard->Rarity;
    return rarity >= RarityType::Elite ? "click_epic" : rarity >= RarityType::Rare ? "click_rare" : "click";
}

}  // namespace

void ChestOpenUI::OnCreated() {
    Instance = this;
    ConfirmButton->OnClick.Subscribe(this, &ChestOpenUI::OnConfirmClick);
}

void ChestOpenUI::SetCardSizeInUI(int screenType) {
    // Other values leave the sizes as they were. New ones reach the grid through ArrangeForChest,
    // so at the next Open.
    if (screenType != 1 && screenType != 2) return;
    const bool tall = screenType == 2;
    ChestDefaultPosition = {0, tall ? -3.f : -2.f, 0};
    mCellSize = {tall ? 112.1f : 113.8f, 188.8f};
    mCellSpacing = {tall ? 4.f : 7.5f, 30};
}

void ChestOpenUI::Open(const Chest& chestInfo, bool continueUponClose) {
    mContinueUponClose = continueUponClose;
    CoreGameController::Instance->StopGame(false);
    ChestApplier::ApplyChest(chestInfo);
    SaveLoadManager::Instance->IncreaseOpenedChestCount();

    // Presses arrive after Open has returned, so the screen keeps its own Chest. ArrangeForChest
    // and StartChestAnimation read it and must come later.
    mChestInfo = chestInfo;
    mCanClickChestAnim = mCanClosePopup = false;
    mChestCardIndex = 0;
    CleanUp();
    mTitle->SetText(Chest::GetChestName(chestInfo.CType));
    ParentObject->Show();
    ArrangeForChest();
    SaveLoadManager::Instance->SetNewStatEvent(StatEventType::ChestOpen, chestInfo.CType, TowerType::arrow, 0);
    StartChestAnimation();
}

void ChestOpenUI::CleanUp() {
    // A delayed call or a fade left from the previous chest would act on the new one. The alpha
    // returns to 1 because OnConfirmClick takes it down to 0.
    CancelCalls();
    StopTween(FadeKey);
    mBackdrop->GroupTint.A = 1;
    mTapHint->Hide();
    ConfirmButton->Object().Parent()->Hide();
    mUpgradeCards.clear();
    ChestOpenParent->DestroyChildren();
    ContentParent->DestroyChildren();
}

const Template& ChestOpenUI::AnimationOf(ChestType type) const {
    switch (type) {
        case ChestType::Iron: return IronChestOpeningAnimPrefab;
        case ChestType::Gold: return GoldChestOpeningAnimPrefab;
        case ChestType::Free: return FreeChestOpeningAnimPrefab;
        case ChestType::Boss: return BossChestOpeningAnimPrefab;
        // Wood, and whatever type has no case above, gets the wooden chest.
        default: return WoodChestOpeningAnimPrefab;
    }
}

void ChestOpenUI::StartChestAnimation() {
    mChestAnimator = AnimationOf(mChestInfo.CType).Instantiate(ChestOpenParent)->Get<Animator>();
    mChestAnimator->SetTrigger("openT");
    AudioManager::Instance->PlayOpenChestSfx(1);
    // Until this fires mCanClickChestAnim is false, so OnFrame ignores presses. The first content
    // then comes out without one.
    CallLater("ActivateCanOpenChestAnim", OpeningSeconds, [this] { ActivateCanOpenChestAnim(); });
}

void ChestOpenUI::ActivateCanOpenChestAnim() {
    mCanClickChestAnim = true;
    ClickChestToGetCard();
}

void ChestOpenUI::OnFrame() {
    if (IsOpen() && mCanClickChestAnim && Input::PointerPressed()) ClickChestToGetCard();
}

// With three contents the timer's call shows the first and leaves 2 on the counter, and two
// presses bring it to 0, which swaps the hint for the button. An empty chest gets there on the
// first call. The index grows only while it is below the size, so the unsigned subtraction can't
// wrap.
void ChestOpenUI::ClickChestToGetCard() {
    if (mCanClosePopup) return;
    const ChestContents& contents = mChestInfo.Contents;
    if (mChestCardIndex < contents.size()) Reveal(contents[mChestCardIndex++]);
    mCanClosePopup = mChestCardIndex >= contents.size();
    mLeftCount->SetText(fmt::to_string(contents.size() - mChestCardIndex));
    mTapHint->SetActive(!mCanClosePopup);
    if (!mCanClosePopup) return;
    ConfirmButton->Object().Parent()->Show();
    mChestAnimator->SetTrigger("fadeout");
}

void ChestOpenUI::Reveal(const std::shared_ptr<ChestContent>& content) {
    GameObject* object = CardGotFromChestPrefab.Instantiate(ContentParent);
    Widget& cell = *object->AsWidget();
    cell.Size = mCellSize;
    // Half the spacing above and half below puts the full 30 between two rows, as ArrangeForChest
    // reckons.
    cell.Margin.Top = cell.Margin.Bottom = mCellSpacing.Y / 2;
    auto* tile = object->Get<ChestCardUI>();
    tile->ComeFrom(ChestOpenParent->Position().XY());
    tile->Init(content);
    mUpgradeCards.push_back(tile);
    AudioManager::Instance->PlayOpenCardSfx(1);
    mChestAnimator->SetTrigger(TriggerFor(*content));
}

void ChestOpenUI::OnConfirmClick() {
    StartRoutine(FlyOut());
    ConfirmButton->Object().Parent()->Hide();
    // The tiles are just hidden here; CleanUp destroys them when Close runs.
    for (GameObject* tile : ContentParent->Children()) tile->Hide();
    // The icons that the contents fly to lie behind it.
    Tween(FadeKey, 1, 0, 0.4f, Ease::OutQuad, [this](float alpha) { mBackdrop->GroupTint.A = alpha; });
    CallLater("Close", mCloseDelay, [this] { Close(); });
}

Routine ChestOpenUI::FlyOut() {
    int mostIcons = 0;
    for (ChestCardUI* tile : mUpgradeCards) {
        tile->Fly();
        mostIcons = std::max(mostIcons, tile->FlyCardAmount());
    }
    // OnConfirmClick reads this right after starting the routine, so it has to be set before the
    // first co_await. With 5 icons on the fullest tile it is 5 * 0.1 + 1.1 = 1.6 seconds.
    mCloseDelay = mostIcons > 0 ? static_cast<float>(mostIcons) * SecondsPerIcon + FlightSeconds : 0;
    co_await GameSeconds(0.2f);
    AudioManager::Instance->PlayCollectChestSfx(1);
}

void ChestOpenUI::Close() {
    CleanUp();
    ParentObject->Hide();
    // The battle then stays paused until the caller resumes it.
    if (!mContinueUponClose) return;
    CoreGameController::Instance->ContinueGame();
    CoreGameController::Instance->TryShowStoreReviewDialog();
}

}  // namespace VarnikTowerDefence
