/*
 * Runs the popup that lets the player choose between the cloud save and the one on the device.
 * Open stores the copy and a callback, fills both cards and shows the popup; either button then
 * leads to Answer, which reports the choice and hides it. Loading the copy is left to the
 * callback.
 */
#include "data/save/CloudSaveConfirmationUI.h"

#include "data/save/SaveLoadManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {
namespace {

std::string Progress(const SaveData& save) {
    return fmt::format("Stage {}\nBest {}", save.StageDat.StageIndex, save.StageDat.MaxStage);
}

}  // namespace

void CloudSaveConfirmationUI::OnCreated() {
    Instance = this;
    CancelButton->OnClick.Subscribe(this, &CloudSaveConfirmationUI::OnCancelClicked);
    ConfirmButton->OnClick.Subscribe(this, &CloudSaveConfirmationUI::OnConfirmClicked);
}

void CloudSaveConfirmationUI::Open(SaveData saveData, Result result) {
    mSaveData = std::move(saveData);
    mResult = std::move(result);
    mCloudStage->SetText(Progress(mSaveData));
    mDeviceStage->SetText(Progress(*SaveLoadManager::Instance->SaveData()));
    // The green answer is the one that loses no progress.
    const bool cloudIsAhead = mSaveData.StageDat.MaxStage > SaveLoadManager::Instance->SaveData()->StageDat.MaxStage;
    Theme::SetTone(ConfirmButton->Object(), cloudIsAhead ? Theme::Tone::Confirm : Theme::Tone::Neutral);
    Theme::SetTone(CancelButton->Object(), cloudIsAhead ? Theme::Tone::Neutral : Theme::Tone::Confirm);
    CanvasParent->Show();
}

void CloudSaveConfirmationUI::Close() {
    CanvasParent->Hide();
}

void CloudSaveConfirmationUI::Answer(bool accepted) {
    // The callback is emptied before it runs, so a second click can't report another answer.
    if (const Result result = std::exchange(mResult, {})) result(accepted, mSaveData);
    Close();
}

}  // namespace VarnikTowerDefence
