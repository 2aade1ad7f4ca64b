/*
 * Shows one shared question dialog and reports the player's choice. Open stores the callback and
 * fills in the texts, and both buttons lead through Answer, which passes the choice to that
 * callback. A new Open replaces the stored callback.
 */
#include "hud/dialogs/GlobalConfirmationUI.h"

#include "theme/Theme.h"

using namespace Theme;

void GlobalConfirmationUI::Build() {
    CanvasParent =
        Add(Popup(Ribbon().Bind(TitleText),
                  Column(OnRays(Theme::Icon({}, 150).Bind(Icon), 260),
                         CaptionParagraph("", 30, Palette::Gold).Bind(TitleInfoText), Paragraph().Bind(InfoText),
                         TextButton("").Named("Accept").Bind(AcceptButton).Bind(AcceptButtonText)),
                  &CloseButton));
}

void GlobalConfirmationUI::OnCreated() {
    Instance = this;
    AcceptButton->OnClick.Subscribe(this, &GlobalConfirmationUI::Accept);
    CloseButton->OnClick.Subscribe(this, &GlobalConfirmationUI::Reject);
    // Build leaves the dialog visible, so it is hidden here until the first Open.
    Close();
}

void GlobalConfirmationUI::Open(std::function<void(bool)> method, Sprite icon, const std::string& title,
                                const std::string& info, const std::string& buttonAccept,
                                const std::string& titleInfo) {
    Method = std::move(method);
    TitleText->SetText(title);
    TitleInfoText->SetText(titleInfo);
    // An empty text hides its label, so that it takes up no room in the column.
    TitleInfoText->Object().SetActive(!titleInfo.empty());
    InfoText->SetText(info);
    AcceptButtonText->SetText(buttonAccept);
    Icon->Picture = icon;
    // Switches the icon's parent, so that the rays behind it vanish too when there is no icon.
    Icon->Object().Parent()->SetActive(static_cast<bool>(icon));
    CanvasParent->Show();
}

void GlobalConfirmationUI::Answer(bool accepted) {
    // A copy, as the callback may open the dialog anew.
    if (const auto method = Method) method(accepted);
    Close();
}
