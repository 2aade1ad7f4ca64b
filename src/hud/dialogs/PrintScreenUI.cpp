/*
 * Shows one short message at a time near the bottom of the screen and takes it away after two
 * seconds; a new message replaces the current one.
 */
#include "hud/dialogs/PrintScreenUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr float ShownSeconds = 2;
}

void ScreenMessage::Activate(const std::string& message) {
    messageText->SetText(message);
    IsActive = true;
    Object().Show();
}

void ScreenMessage::Deactivate() {
    IsActive = false;
    Object().Hide();
}

void PrintScreenUI::Build() {
    Handle<Label> text;
    Add(SpringsIn(Panel(Tone::Dark).Pad(32, 20, 32, 28).Add(CaptionParagraph("", 28).Bind(text)))
            .AtY(Align::End)
            .Margin(30, 0, 30, 300)
            .Blocks()
            .With<ScreenMessage>()
            .Bind(CurrentScreenMessage)
            .Hidden());
    CurrentScreenMessage->messageText = text;
}

void PrintScreenUI::OnStarted() {
    // A message printed before this point has its hiding call pending, and must not be wiped out.
    if (!HasCall("DisablePrint")) DisablePrint();
}

void PrintScreenUI::Print(const std::string& message) {
    // Drops the previous timer: with messages at 0 s and 1.5 s, it would otherwise hide the second
    // one after half a second.
    CancelCalls();
    // Hiding it first makes it spring in again.
    if (CurrentScreenMessage->IsActive) DisablePrint();
    CurrentScreenMessage->Activate(message);
    CallLater("DisablePrint", ShownSeconds, [this] { DisablePrint(); });
}

}  // namespace VarnikTowerDefence
