/*
 * Shows a set of entries beside a point on the field and passes their clicks on to
 * WorldSpacePopUpManager. OnCreated numbers the entries, so an entry's Id is also the index of the
 * info it shows. Position is chosen only when the popup goes from hidden to shown; later calls
 * just refresh the contents.
 */
#include "towers/popups/WorldSpacePopUpController.h"
#include "data/AudioManager.h"
#include "engine/ui/Node.h"
#include "towers/popups/WorldSpacePopUp.h"
#include "towers/popups/WorldSpacePopUpManager.h"

namespace VarnikTowerDefence {
namespace {

// World units: the room left for the tower above and below its foot, and what the HUD and the screen's edge take.
constexpr float TowerTop = 1.75f, TowerBottom = 0.4f, HudHeight = 1.9f, EdgeMargin = 0.2f;

// Over the tower, or under it where the HUD is in the way, and never off the screen.
Vec2 PlaceBeside(Vec2 foot, Vec2 size) {
    const Camera& camera = *Camera::Main();
    const Vec2 view = camera.Object().Position().XY();
    // How far the popup's centre may lie from the middle of the view. A half width of 5 and a
    // popup 4 wide leave 2.8. The floor of 0 centres a popup wider than the screen and keeps the
    // bounds of the clamp in order.
    const float reach = std::max(0.f, camera.HalfWidth() - EdgeMargin - size.X / 2);
    // With the view centred at 0, a HalfHeight of 5 leaves 3.1 below the HUD. A popup 2 high over
    // a foot at 0 would reach 3.75, so it goes below, centred at -1.4.
    const bool fitsAbove = foot.Y + TowerTop + size.Y <= view.Y + camera.HalfHeight - HudHeight;
    return {std::clamp(foot.X, view.X - reach, view.X + reach),
            fitsAbove ? foot.Y + TowerTop + size.Y / 2 : foot.Y - TowerBottom - size.Y / 2};
}

}  // namespace

void WorldSpacePopUpController::OnCreated() {
    for (int id = 0; id < std::ssize(CurrentPopUps); ++id) CurrentPopUps[id]->Init(id, this);
    if (!CloseButton) return;
    CloseButton->IsSilent = true;
    CloseButton->OnClick.Subscribe(this, [] {
        AudioManager::Instance->PlayButtonClickSfx(1);
        WorldSpacePopUpManager::Instance->ClosePopUps();
    });
}

void WorldSpacePopUpController::Show(Vec3 worldPosition) {
    // Keeps an open popup where it is when its contents are shown again.
    if (Object().IsShown()) return;
    Object().Show();
    if (!PopupParentTransform) return;
    // The widget's extent is in interface units, and PlaceBeside reckons in world units.
    const Vec2 size = PopupParentTransform->AsWidget()->Extent() * (PixelsPerInterfaceUnit / PixelsPerWorldUnit);
    PopupParentTransform->LocalPosition = PlaceBeside(worldPosition.XY(), size);
}

void WorldSpacePopUpController::ShowWorldSpacePopUp(const WorldSpacePopUpInfo& info, Vec3 worldPosition) {
    Show(worldPosition);
    // Fills the first entry only, so CurrentPopUps must not be empty.
    CurrentPopUps.front()->SetPopUp(info);
}

void WorldSpacePopUpController::ShowWorldSpacePopUps(std::span<const WorldSpacePopUpInfo> popUpInfos,
                                                     Vec3 worldPosition) {
    Show(worldPosition);
    for (std::size_t index = 0; index < CurrentPopUps.size(); ++index) {
        // Entries without an info are hidden, and infos beyond the last entry are ignored: three
        // infos in four entries hide the fourth.
        CurrentPopUps[index]->Object().SetActive(index < popUpInfos.size());
        if (index < popUpInfos.size()) CurrentPopUps[index]->SetPopUp(popUpInfos[index]);
    }
    AudioManager::Instance->PlayOpenBuildPopupSfx(1);
}

void WorldSpacePopUpController::PopUpClicked(int popUpId) {
    WorldSpacePopUpManager::Instance->OnPopUpClicked(popUpId);
}

void WorldSpacePopUpController::Hide() {
    Object().Hide();
    // Clears what ApplyExtraValues may have left, so that the next showing doesn't start with it.
    for (WorldSpacePopUp* popUp : CurrentPopUps) popUp->ResetAExtraValues();
}

}  // namespace VarnikTowerDefence
