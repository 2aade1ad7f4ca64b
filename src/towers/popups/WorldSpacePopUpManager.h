#pragma once

#include <array>
#include <span>
#include "towers/field/IRaycastHit.h"
#include "towers/popups/IPopUpProvider.h"
#include "towers/popups/WorldSpacePopUpInfo.h"

namespace VarnikTowerDefence {

class UnitPopUp;
class WorldSpacePopUpController;

// Owns what floats over the field: the tower choice, the upgrade popup, and the damage and gold numbers.
class WorldSpacePopUpManager : public Component, public IRaycastHit {
public:
    static inline Handle<WorldSpacePopUpManager> Instance;
    static constexpr int MaxDamagePopupCount = 200, MaxGoldPopupCount = 50;

    // With `updatePopUp`, the current provider's popup is redrawn in place.
    void ActivatePopUp(IPopUpProvider* provider, std::span<const WorldSpacePopUpInfo> infos, bool updatePopUp);
    void ActivatePopUp(IPopUpProvider* provider, const WorldSpacePopUpInfo& info, bool updatePopUp);
    IPopUpProvider* CurrentProvider() const;
    void OnPopUpClicked(int popUpId);
    // Does nothing during the lessons that need the popup.
    void ClosePopUps();
    void ResetAndHideAllPopUpControllers();
    void SetTutorialFinger(bool active) { TutorialFinger->SetActive(active); }
    void OnHit() override {}
    void OnNoHit() override { ClosePopUps(); }

    void CreateDamageUnitPopup(const std::string& text, DamageType damageType, Vec2 position);
    void CreateGoldUnitPopup(int sign, const std::string& text, Vec2 position, bool showSign);
    // The numbers are reused in turn, whether or not they still show.
    UnitPopUp* GetNextDamagePopup();
    UnitPopUp* GetNextGoldPopup();
    void InitPopups();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Template UnitPopUpTemplate, GoldPopUpTemplate;
    Handle<GameObject> DamagePopupPool, GoldPopupPool;
    Handle<WorldSpacePopUpController> PopUpControllerWithOneItem, TowerPointPopUpContoller;
    // Points at the first entry of the tower choice.
    Handle<GameObject> TutorialFinger;

private:
    void BecomeProvider(IPopUpProvider* provider, bool updatePopUp);

    Handle<Component> mProvider;
    std::array<Handle<UnitPopUp>, MaxDamagePopupCount> mDamageUnitPopups;
    std::array<Handle<UnitPopUp>, MaxGoldPopupCount> mGoldUnitPopups;
    int mDamagePopupIndex = 0, mGoldPopupIndex = 0;
};

}  // namespace VarnikTowerDefence
