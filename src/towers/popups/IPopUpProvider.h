#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class PopUpGroup { Default, Tower };

// A component on whose behalf a popup opens over the field, and which gets the popup's clicks.
class IPopUpProvider {
public:
    virtual PopUpGroup ProviderGroup() const = 0;
    // Whether the popups close after a click.
    virtual bool SelfDeactive() const = 0;
    virtual Vec3 ProviderPosition() const = 0;
    virtual void OnDialogResult(bool /*result*/) {}
    // With the entry's index.
    virtual void OnPopUpClicked(int id) = 0;
    virtual void OnGroupElementActivated() {}
    // Its popups have closed.
    virtual void OnGroupElementDeactivated() {}

protected:
    ~IPopUpProvider() = default;
};

}  // namespace VarnikTowerDefence
