/*
 * Builds a quest row once and then refills it for whichever quest it is given. Build lays two
 * looks over each other, one for open or claimed quests and one for locked ones, and binds their
 * parts into Components. OnCreated subscribes to the bound buttons, so it needs Build to have run.
 * Show picks the look and keeps the quest and the stage text, which the click handlers read later.
 */
#include "screens/quests/QuestItemView.h"

#include "hud/dialogs/PrintScreenUI.h"
#include "screens/cards/CardFace.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/quests/QuestUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void QuestItemView::Build() {
    QuestItemComponents& c = Components;
    const Node open =
        Panel(Tone::Neutral)
            .Flowing(Flow::Row)
            .Gap(12)
            .Pad(14, 10, 14, 18)
            .Add(Stack(Icon("ui/glow", 140).Float(), Icon({}, 100).Bind(c.QuestIconImage),
                       Tappable().Fill().Named("QuestReward").Bind(c.CardButton))
                     .Size(100),
                 Column(Row(Caption("Stage", 22), Caption("", 22).Bind(c.StageText)).Gap(7).AtX(Align::Start),
                        Caption("", 28).Bind(c.RewardText).AtX(Align::Start))
                     .Grow(),
                 Stack(TextButton("")
                           .MinSize(150, 80)
                           .Pad(14, 8, 14, 16)
                           .Named("ClaimQuest")
                           .Bind(c.ClaimButton)
                           .Bind(c.ButtonText),
                       RefusalButton(c.NegativeFeedbackButton).Named("ClaimRefusal"),
                       Icon("icons/check", 72).Margin(30, 0).Bind(c.ClaimedObject)),
                 Selection().Bind(c.CurrentObjectHiglight));
    const Node locked =
        Inset().Flowing(Flow::Row).Gap(16).Add(Icon("icons/lock", 60), PaperText("", 28).Bind(c.LockStageText));
    Node(&Object()).With<Widget>().Fill().Pad(14, 9).Add(open.Fill().Bind(mOpenLook), locked.Fill().Bind(c.LockObject));
}

void QuestItemView::OnCreated() {
    Components.ClaimButton->OnClick.Subscribe(this, &QuestItemView::ClickClaimButton);
    Components.CardButton->OnClick.Subscribe(this, &QuestItemView::CardButtonClick);
    Components.NegativeFeedbackButton->OnClick.Subscribe(this, &QuestItemView::OnNegatvieFeedbackButtonClicked);
}

void QuestItemView::Show(const QuestItemModel& model, int currentQuestIndex) {
    QuestItemComponents& c = Components;
    // A claimed quest is never locked, whatever its index. With a current index of 3, unclaimed
    // quest 3 is open and unclaimed quest 4 is locked, while quest 4 once claimed would show the
    // first look in its dark tone.
    const bool locked = !model.IsClaimed && model.QuestIndex > currentQuestIndex;
    const bool open = !locked && !model.IsClaimed;
    c.StageInfo = fmt::to_string(model.StageIndex);
    c.QItem = model.QItem;
    c.LockObject->SetActive(locked);
    c.LockStageText->SetText(model.LockText);

    mOpenLook->SetActive(!locked);
    SetTone(*mOpenLook, !open ? Tone::Dark : model.IsCompleted ? Tone::Gold : Tone::Neutral);
    c.QuestIconImage->Picture = model.RewardIcon;
    c.StageText->SetText(c.StageInfo);
    c.RewardText->SetText(model.RewardText);
    c.ButtonText->SetText("Claim");
    c.ClaimedObject->SetActive(model.IsClaimed);
    c.CurrentObjectHiglight->SetActive(open);
    c.CardButton->Object().SetActive(open);
    c.ClaimButton->Object().SetActive(open);
    c.ClaimButton->SetInteractable(open && model.IsCompleted);
    // The refusal button is there only while the quest is open but not completed, so that a press
    // then tells the player which stage is needed instead of doing nothing.
    c.NegativeFeedbackButton->Object().SetActive(open && !model.IsCompleted);
}

void QuestItemView::ClickClaimButton() {
    QuestUI::Instance->ShowClaimDialog(*Components.QItem);
}

void QuestItemView::CardButtonClick() {
    // A quest without a card has no details to open, so the press does nothing.
    if (CardInfo* card = Components.QItem->CurrentCardInfo) DetailedCardUI::Instance->Open(card, false);
}

void QuestItemView::OnNegatvieFeedbackButtonClicked() {
    PrintScreenUI::Instance->Print("Reach Stage " + Components.StageInfo + " to claim this reward.");
}

}  // namespace VarnikTowerDefence
