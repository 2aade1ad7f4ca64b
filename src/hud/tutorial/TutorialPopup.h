#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A page's help. Put it on a widget that fills the page: Stack().Fill().With<TutorialPopup>(title, icon, text).
class TutorialPopup : public Component {
public:
    TutorialPopup(std::string title, Sprite picture, std::string text)
        : mTitle(std::move(title)), mText(std::move(text)), mPicture(picture) {}

    void Open() { CanvasParent->Show(); }
    void Close() { CanvasParent->Hide(); }

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> CanvasParent;
    Handle<Button> CloseButton;

private:
    std::string mTitle, mText;
    Sprite mPicture;
};

}  // namespace VarnikTowerDefence
