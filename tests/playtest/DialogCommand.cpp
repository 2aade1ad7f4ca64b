/*
 * Registers a command that opens one of the game's dialogs by kind and then runs a frame. Popups
 * that ask something are given a callback, which shows the answer as a toast.
 */
#include "data/save/CloudSaveConfirmationUI.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

using namespace VarnikTowerDefence;

// dialog toast|info|error|confirmation|question|cloud "text": a question's answer comes back as a toast.
const Command Dialog("dialog", [](Driver& driver, const Words& words) {
    const std::string& kind = words.Raw(0);
    // Read before the kind is looked at, so each kind needs a second word, even cloud, which
    // doesn't show it.
    const std::string text = words.Text(1);
    // Captures nothing, so a popup can call it long after this action has returned and its locals
    // are gone.
    const auto answer = [](bool accepted) { PrintScreenUI::Instance->Print(accepted ? "Accepted" : "Rejected"); };
    if (kind == "toast")
        PrintScreenUI::Instance->Print(text);
    else if (kind == "info")
        InfoPopup::Instance->Open("icons/orb", "Orbs", text);
    else if (kind == "error")
        ErrorPopup::Instance->Open("Transaction Failed!", text);
    else if (kind == "confirmation")
        ConfirmationPopup::Instance->Open("All done", text);
    else if (kind == "question")
        GlobalConfirmationUI::Instance->Open(answer, "items/GoldBag", "Gold Bag", text, "Use", "12.5 K gold");
    else if (kind == "cloud")
        CloudSaveConfirmationUI::Instance->Open({.StageDat = {.MaxStage = 148, .StageIndex = 96}},
                                                [answer](bool accepted, const SaveData&) { answer(accepted); });
    else
        throw Failure("no such dialog");
    driver.Step();
});

}  // namespace
}  // namespace Playtest
