/*
 * Feeds a recycling list with the quest models and scrolls it to the quest in focus. The models
 * live in mParams; the setters change them there and ask for a redraw, and UpdateViewsHolder fills
 * a row through FillRow. While the list isn't running the redraw is skipped, since OnEnabled sets
 * the count again and scrolls.
 */
#include "screens/quests/QuestListController.h"

#include "progression/quests/QuestManager.h"
#include "screens/quests/QuestItemView.h"

namespace VarnikTowerDefence {

namespace {
constexpr const char* ScrollKey = "ScrollToPage";
constexpr float ScrollSeconds = 0.7f;
}  // namespace

QuestListController::QuestListController()
    : RecyclingList(QuestItemView::Height, Template::Of<QuestItemView>("Quest")) {}

void QuestListController::Build() {
    RecyclingList::Build();
    FillRow.Subscribe(this, &QuestListController::UpdateViewsHolder);
}

void QuestListController::OnEnabled() {
    ResetItems();
    ScrollToPage();
}

void QuestListController::Init(std::vector<QuestItemModel> models) {
    mParams.QuestItemModels = std::move(models);
    if (IsRunning()) ResetItems();
}

void QuestListController::ResetItems() {
    SetCount(static_cast<int>(mParams.QuestItemModels.size()));
}

void QuestListController::RefreshQuestMenu() {
    if (IsRunning()) Refresh();
}

void QuestListController::UpdateViewsHolder(GameObject& row, int index) {
    row.Get<QuestItemView>()->Show(mParams.QuestItemModels[index], QuestManager::Instance->CurrentQuestIndex());
}

QuestItemModel* QuestListController::GetModelByIndex(int index) {
    // The pointer leads into the vector, so it holds only until Init replaces the models.
    return index >= 0 && index < std::ssize(mParams.QuestItemModels) ? &mParams.QuestItemModels[index] : nullptr;
}

void QuestListController::SetModelAsCompleted(int index) {
    if (QuestItemModel* model = GetModelByIndex(index)) model->IsCompleted = true;
    RefreshQuestMenu();
}

void QuestListController::SetModelAsClaimed(int index) {
    if (QuestItemModel* model = GetModelByIndex(index)) model->IsClaimed = true;
    RefreshQuestMenu();
}

void QuestListController::ScrollToPage() {
    // Puts the middle of the focused row in the middle of the window. With rows of 150 and a
    // window of 780, index 5 gives 5.5 * 150 - 390 = 435, while index 0 gives -315, which the
    // clamp raises to 0.
    const float centred = (static_cast<float>(ActiveQuestIndex) + 0.5f) * QuestItemView::Height - WindowLength() / 2;
    Tween(ScrollKey, Offset(), std::clamp(centred, 0.f, MaxOffset()), ScrollSeconds, Ease::InOutCubic,
          [this](float offset) { SetOffset(offset); });
}

void QuestListController::DragBegan(Vec2 start) {
    // A scroll still running would go on setting the offset against the player's drag.
    StopTween(ScrollKey);
    RecyclingList::DragBegan(start);
}

bool QuestListController::Wheeled(float notches) {
    StopTween(ScrollKey);
    return RecyclingList::Wheeled(notches);
}

}  // namespace VarnikTowerDefence
