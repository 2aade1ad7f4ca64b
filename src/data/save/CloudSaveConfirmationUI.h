/*
 * Declares a popup that holds a save and a callback from Open until a button is clicked.
 */
#pragma once

#include "data/Game.h"
#include "data/save/SaveData.h"

namespace VarnikTowerDefence {

// Asks whether a cloud copy should replace the progress on this device.
class CloudSaveConfirmationUI : public Component {
public:
    using Result = std::function<void(bool accepted, const SaveData& copy)>;

    static inline Handle<CloudSaveConfirmationUI> Instance;

    void Open(SaveData saveData, Result result);
    void Close();
    void OnConfirmClicked() { Answer(true); }
    void OnCancelClicked() { Answer(false); }

    void Build() override;
    void OnCreated() override;

    Handle<Button> CancelButton, ConfirmButton;
    Handle<GameObject> CanvasParent;

private:
    void Answer(bool accepted);

    // Set by Open and emptied by Answer, so one opening is answered at most once. Close alone
    // leaves it set.
    Result mResult;
    SaveData mSaveData;
    Handle<Label> mCloudStage, mDeviceStage;
};

}  // namespace VarnikTowerDefence
