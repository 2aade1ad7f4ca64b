/*
 * Builds the parts that the building popups have in common and wires their buttons. A subclass's
 * Build puts Showcase and UpgradeControls inside AddFrame, and these calls bind the label and
 * button handles. OnCreated subscribes to those buttons, so Build has to run first. After that the
 * subclass pushes state in through ShowUpgradeControls, ShowLevel and UpgradeTextUpdate, while
 * taps come back through the virtual Upgrade and feedback methods.
 */
#include "world/buildings/popups/MapObjectPopupManager.h"
#include "data/util/Extensions.h"
#include "engine/scene/Animator.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "theme/Theme.h"
#include "world/buildings/MapObjectUIManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void MapObjectPopupManager::AddFrame(const Node& content) {
    Add(Popup(Ribbon("", Tone::Neutral).Bind(TitleText), content, &CloseButton));
}

Node MapObjectPopupManager::Showcase(Handle<Image>& picture) {
    // The caller passes its own handle, so each popup can change the picture later. The trigger
    // named here has to match the one OnCreated sets.
    return Column(OnRays(Pulses(Picture().Size(290, 230), "Jump").Bind(picture).Bind(mJump), 380),
                  Tag("", 24).Bind(LevelText))
        .Gap(-6);
}

Node MapObjectPopupManager::UpgradeControls(Sprite currency) {
    return Stack(
        PriceButton(currency, UpgradePriceText, "Upgrade")
            .Named("UpgradeBuilding")
            .Bind(UpgradeButton)
            .MinSize(250, 100),
        Tappable().Named("UpgradeTooDear").Bind(NegativeFeedbackForUpgradeButton).Float(Align::Fill, Align::Fill),
        TextButton("MAX", Tone::Gold).Bind(UpgradeMaximumButton).MinSize(250, 100));
}

void MapObjectPopupManager::OnCreated() {
    CloseButton->OnClick.Subscribe(this, [] { MapObjectUIManager::Instance->Close(); });
    UpgradeButton->OnClick.Subscribe(this, [this] {
        mJump->SetTrigger("Jump");
        Upgrade();
    });
    // A pointer to a virtual method still dispatches virtually, so a subclass that overrides
    // NegativeFeedback answers this tap with its own message.
    NegativeFeedbackForUpgradeButton->OnClick.Subscribe(this, &MapObjectPopupManager::NegativeFeedback);
    UpgradeMaximumButton->OnClick.Subscribe(this, &MapObjectPopupManager::NegativeFeedbackMaximumLevel);
}

// Three states come out of the two flags. (true, true) gives a live price button, (true, false) a
// disabled one with the tap catcher active, and (false, either) only the MAX button.
void MapObjectPopupManager::ShowUpgradeControls(bool canUpgrade, bool affordable) {
    UpgradeButton->Object().SetActive(canUpgrade);
    UpgradeButton->SetInteractable(affordable);
    NegativeFeedbackForUpgradeButton->Object().SetActive(canUpgrade && !affordable);
    UpgradeMaximumButton->Object().SetActive(!canUpgrade);
}

void MapObjectPopupManager::ShowLevel(int level) {
    LevelText->SetText(fmt::format("Level {}", level));
}

void MapObjectPopupManager::UpgradeTextUpdate(double cost) {
    UpgradePriceText->SetText(Extensions::ToStringNotation(cost));
}

void MapObjectPopupManager::NegativeFeedback() {
    PrintScreenUI::Instance->Print("Not Enough Orb");
}

void MapObjectPopupManager::NegativeFeedbackMaximumLevel() {
    PrintScreenUI::Instance->Print("You reach maximum level");
}

}  // namespace VarnikTowerDefence
