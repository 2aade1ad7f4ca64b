/*
 * Builds and fills the dialog shared by the confirmation and error popups, which differ in ribbon
 * tone and icon.
 */
#include "hud/dialogs/MessagePopup.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void MessagePopup::BuildDialog(bool goodNews) {
    ParentObj = Add(Popup(Ribbon("", goodNews ? Tone::Confirm : Tone::Danger).Bind(Tittle),
                          Column(Icon(goodNews ? "icons/check" : "icons/warning", 110), Paragraph("", 28).Bind(Message),
                                 TextButton("OK").Bind(OkButton)),
                          &CloseButton)
                        .Hidden());
    // Subscribed while building, so derived classes can override OnCreated without having to
    // connect the buttons. Both do the same: they close the dialog.
    OkButton->OnClick.Subscribe(this, &MessagePopup::Close);
    CloseButton->OnClick.Subscribe(this, &MessagePopup::Close);
}

void MessagePopup::Open(const std::string& title, const std::string& message) {
    Tittle->SetText(title);
    Message->SetText(message);
    ParentObj->Show();
}

}  // namespace VarnikTowerDefence
