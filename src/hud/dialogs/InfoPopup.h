/*
 * Declares a shared information dialog with a title, a text and an optional picture, which has no
 * answer to report and just closes.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class InfoPopup : public Component {
public:
    static inline Handle<InfoPopup> Instance;

    void Open(Sprite icon, const std::string& title, const std::string& info);
    // Passes an empty sprite, which makes the other overload hide the picture.
    void Open(const std::string& title, const std::string& info) { Open({}, title, info); }
    void Close() { CanvasParent->Hide(); }

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> CanvasParent;
    Handle<Image> Icon;
    Handle<Label> TitleText, InfoText;
    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
