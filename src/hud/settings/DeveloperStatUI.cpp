/*
 * Builds a hidden popup with a scrolling text and writes a new report into it on each Open, so
 * reopening refreshes it.
 */
#include "hud/settings/DeveloperStatUI.h"

#include "data/save/StatProvider.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DeveloperStatUI::Build() {
    const Node report = Paragraph("", 18).Bind(ReportText).At(Align::Fill, Align::Start);
    // Bind has already set ReportText, so it can be styled before the popup is added.
    ReportText->Style.Justify = Align::Start;
    ParentObject =
        Add(Popup(Ribbon("Report", Tone::Neutral), Inset().Add(Scroll(report).Height(760).FillX()), &CloseButton, 680)
                .Hidden());
}

void DeveloperStatUI::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &DeveloperStatUI::Close);
}

void DeveloperStatUI::Open() {
    ParentObject->Show();
    ReportText->SetText(StatProvider::Instance.GenerateStringReport());
}

}  // namespace VarnikTowerDefence
