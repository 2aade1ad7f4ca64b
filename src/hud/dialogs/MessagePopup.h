#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A title and a message with an OK button.
class MessagePopup : public Component {
public:
    void Open(const std::string& title, const std::string& message);
    void Close() { ParentObj->Hide(); }

    Handle<Label> Tittle, Message;
    Handle<Button> OkButton, CloseButton;
    Handle<GameObject> ParentObj;

protected:
    void BuildDialog(bool goodNews);
};

}  // namespace VarnikTowerDefence
