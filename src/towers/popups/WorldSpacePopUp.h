#pragma once

#include "towers/popups/WorldSpacePopUpInfo.h"

namespace VarnikTowerDefence {

class WorldSpacePopUpController;

// One entry of a popup over the field. It lays itself out as a tower to choose.
class WorldSpacePopUp : public Component {
public:
    void Init(int id, WorldSpacePopUpController* controller);
    void SetPopUp(const WorldSpacePopUpInfo& info);
    virtual void ApplyExtraValues(const WorldSpacePopUpInfo& /*info*/) {}
    virtual void ResetAExtraValues() {}

    void OnButtonClick();
    void OnButtonPressed();
    void OnButtonUp();
    void OnExitButtonClick();

    void Build() override;
    void OnCreated() override;

    Handle<WorldSpacePopUpController> Controller;
    int Id = 0;
    // VisualButton only looks usable or not. The taps go to TapArea, so that a refused one can be answered.
    Handle<Button> TapArea, VisualButton;
    Handle<Label> PriceText;
    // These may be absent.
    Handle<GameObject> LockObject, UsedObject, NotifObject;
    Handle<Image> PopUpImage;
    Handle<Label> DescriptionText, DescriptionText2, InfoNameText;

    // Holding the button repeats its click. Times are game seconds.
    bool SupportContinousUpgrade = false;
    float DelayForDown = 0.4f, UpgradeDelayForPressedState = 0.1f;

protected:
    WorldSpacePopUpInfo mInfo;

private:
    Routine HoldRoutine();

    RoutineHandle mHold;
};

}  // namespace VarnikTowerDefence
