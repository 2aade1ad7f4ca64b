/*
 * Decides which popup group is open and for which provider, and hands out the floating numbers.
 * ActivatePopUp records the provider and lets a controller show the entries; a click comes back
 * through OnPopUpClicked and is passed to that provider. A camera move closes everything, and so
 * does a ray that hits nothing, unless a tutorial lesson forbids it. The numbers are created once
 * in OnStarted and then reused in a ring, so none can be asked for earlier.
 */
#include "towers/popups/WorldSpacePopUpManager.h"
#include "engine/ui/Canvas.h"
#include "hud/tutorial/TutorialManager.h"
#include "towers/field/RayCastSystem.h"
#include "towers/popups/UnitPopUp.h"
#include "towers/popups/WorldSpacePopUpController.h"
#include "world/lands/CameraManager.h"

namespace VarnikTowerDefence {

void WorldSpacePopUpManager::OnCreated() {
    Instance = this;
    TutorialFinger->Hide();
}

void WorldSpacePopUpManager::OnStarted() {
    InitPopups();
    RayCastSystem::Instance->RegisterAnyNoHitRay(this);
    // The choice goes off with the field behind a full-screen page, and doesn't follow the camera into the village.
    TowerPointPopUpContoller->Object().Get<Canvas>()->WorldCamera = Camera::Main();
    CameraManager::Instance->OnCameraMoved.Subscribe(this, [this](Vec3) { ResetAndHideAllPopUpControllers(); });
}

void WorldSpacePopUpManager::InitPopups() {
    for (auto& number : mDamageUnitPopups) number = UnitPopUpTemplate.Instantiate(DamagePopupPool)->Get<UnitPopUp>();
    for (auto& number : mGoldUnitPopups) number = GoldPopUpTemplate.Instantiate(GoldPopupPool)->Get<UnitPopUp>();
    mDamagePopupIndex = mGoldPopupIndex = 0;
}

// The provider is stored as a component and cast across to its interface on each call. The result
// is null when none is set.
IPopUpProvider* WorldSpacePopUpManager::CurrentProvider() const {
    return dynamic_cast<IPopUpProvider*>(mProvider.Get());
}

// Only a redraw by the same provider leaves the group open. In any other case the old provider is
// told that its popup is gone before the new one is stored, and that includes a provider that
// opens its own popup afresh. The reset clears mProvider, so the assignment has to come after it.
void WorldSpacePopUpManager::BecomeProvider(IPopUpProvider* provider, bool updatePopUp) {
    if (provider != CurrentProvider() || !updatePopUp) ResetAndHideAllPopUpControllers();
    mProvider = dynamic_cast<Component*>(provider);
}

void WorldSpacePopUpManager::ActivatePopUp(IPopUpProvider* provider, std::span<const WorldSpacePopUpInfo> infos,
                                           bool updatePopUp) {
    BecomeProvider(provider, updatePopUp);
    // The choice has a fixed place on the screen, so no position is needed.
    TowerPointPopUpContoller->ShowWorldSpacePopUps(infos, {});
}

void WorldSpacePopUpManager::ActivatePopUp(IPopUpProvider* provider, const WorldSpacePopUpInfo& info,
                                           bool updatePopUp) {
    BecomeProvider(provider, updatePopUp);
    PopUpControllerWithOneItem->ShowWorldSpacePopUp(info, provider->ProviderPosition());
}

void WorldSpacePopUpManager::OnPopUpClicked(int popUpId) {
    IPopUpProvider* provider = CurrentProvider();
    if (!provider) return;
    // Asked before the click is passed on, so that what the click changes in the provider can't
    // alter the answer.
    const bool closes = provider->SelfDeactive();
    provider->OnPopUpClicked(popUpId);
    if (closes) ResetAndHideAllPopUpControllers();
}

void WorldSpacePopUpManager::ClosePopUps() {
    const TutorialManager& tutorial = *TutorialManager::Instance;
    if (!tutorial.IsBuildTowerActive() && !tutorial.IsUpgradeTowerActive()) ResetAndHideAllPopUpControllers();
}

void WorldSpacePopUpManager::ResetAndHideAllPopUpControllers() {
    PopUpControllerWithOneItem->Hide();
    TowerPointPopUpContoller->Hide();
    // The provider has to be told before the handle is cleared, or it could no longer be found.
    if (IPopUpProvider* provider = CurrentProvider()) provider->OnGroupElementDeactivated();
    mProvider = nullptr;
}

// The index moves on before it is used: the first call gives number 1, and number 0 comes up after
// 199. A number is therefore taken again after 200 further calls.
UnitPopUp* WorldSpacePopUpManager::GetNextDamagePopup() {
    mDamagePopupIndex = (mDamagePopupIndex + 1) % MaxDamagePopupCount;
    return mDamageUnitPopups[mDamagePopupIndex];
}

UnitPopUp* WorldSpacePopUpManager::GetNextGoldPopup() {
    mGoldPopupIndex = (mGoldPopupIndex + 1) % MaxGoldPopupCount;
    return mGoldUnitPopups[mGoldPopupIndex];
}

void WorldSpacePopUpManager::CreateDamageUnitPopup(const std::string& text, DamageType damageType, Vec2 position) {
    GetNextDamagePopup()->InitDamagePopUp(text, damageType, position);
}

void WorldSpacePopUpManager::CreateGoldUnitPopup(int sign, const std::string& text, Vec2 position, bool showSign) {
    GetNextGoldPopup()->InitGoldPopUp(sign, text, position, showSign);
}

}  // namespace VarnikTowerDefence
