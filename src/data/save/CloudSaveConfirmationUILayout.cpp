/*
 * Builds the popup's widgets and binds them to the handles that the rest of the class uses. It has
 * to run before those handles are subscribed to or given text.
 */
#include "data/save/CloudSaveConfirmationUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// The caption starts empty because the progress is known only when the popup opens; the reference
// lets Open fill it in later.
Node SaveCard(std::string name, Handle<Label>& progress) {
    return Inset()
        .Add(Column(PaperText(std::move(name)), Caption("", 34, Palette::Gold).Bind(progress)).Gap(8))
        .Width(260);
}

}  // namespace

void CloudSaveConfirmationUI::Build() {
    CanvasParent = Add(Popup(Ribbon("Cloud Save", Tone::Neutral),
                             Column(Paragraph("We found a saved game in the cloud."),
                                    Row(SaveCard("This device", mDeviceStage), SaveCard("Cloud", mCloudStage)).Gap(16),
                                    Paragraph("Loading it replaces the progress on this device."),
                                    Row(TextButton("Keep mine", Tone::Neutral).Bind(CancelButton).Width(260),
                                        TextButton("Load cloud").Bind(ConfirmButton).Width(260))
                                        .Gap(16)))
                           .Hidden());
}

}  // namespace VarnikTowerDefence
