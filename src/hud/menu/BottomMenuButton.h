#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class BottomMenuPage;

// The lock, label and hint of one button of the bottom menu.
class BottomMenuButton : public Component {
public:
    BottomMenuButton(Sprite icon, std::string text) : mIcon(icon), mText(std::move(text)) {}

    bool IsLocked() const { return mIsLocked; }
    void SetLock(bool isLocked);
    void SetActiveFinger(bool active) { FingerObject->SetActive(active); }
    void SetStageText(int stage);

    void Build() override;
    void OnFrame() override;

    Handle<GameObject> LockObj, UnlockObj, FingerObject, IconObject;
    Handle<Label> StageText;
    // The button is lit while this page is open.
    Handle<BottomMenuPage> Page;

private:
    Sprite mIcon;
    std::string mText;
    bool mIsLocked = true, mLit = false;
};

}  // namespace VarnikTowerDefence
