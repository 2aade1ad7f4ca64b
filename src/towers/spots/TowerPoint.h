#pragma once

#include "towers/ICurrencyProvider.h"
#include "towers/field/IRaycastHit.h"
#include "towers/popups/IPopUpProvider.h"

namespace VarnikTowerDefence {

// A build spot. It is bought once with gold, then offers the tower choice, and hides when a tower stands on it.
class TowerPoint : public Component, public IPopUpProvider, public IRaycastHit, public ICurrencyProvider {
public:
    void Init(int id);
    void EnableUnlcokButton(bool value);
    // Doesn't save.
    void Unlock();
    void OnUnlockButtonClicked();
    void ShowTowerSelectionUI();
    void UpdatePopUp();
    void UpdatePopUpInfoCanAffords();
    void TryBuildingTower(int popUpId);
    void DisableTowerPoint();
    void EnableTowerPoint();

    // The finger that suggests a second tower.
    void ShowTutorialWithDelay();
    void ShowTutorial();
    void HideTutorial();
    void EndTutorial();

    void OnHit() override;
    void OnGoldAmountChanged(double amount, double balance, const std::string& abbreviated) override;
    PopUpGroup ProviderGroup() const override { return PopUpGroup::Default; }
    bool SelfDeactive() const override { return true; }
    Vec3 ProviderPosition() const override { return Object().Position(); }
    void OnPopUpClicked(int popUpId) override { TryBuildingTower(popUpId); }

    void Build() override;
    void OnCreated() override;

    // False while a tower stands on it.
    bool IsActive = true;
    bool isSupportingTutorial = false;
    int Id = 0;
    bool IsUnlocked = false;
    double Price = 0;
    Handle<Animator> CurrentAnimator;
    Handle<Label> PriceEnabledText, PriceDisabledText;
    Handle<GameObject> LockObject, ObjectsEnabledAfterUnlocking;
    // The hint is pending or shown.
    bool isTutorialCalled = false;

private:
    void RefreshLook();

    bool mCanAffordUnlock = false;
    Handle<GameObject> mPriceTag;
    Handle<Particles> mUnlockBurst;
};

}  // namespace VarnikTowerDefence
