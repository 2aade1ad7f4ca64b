#pragma once

#include <span>
#include "towers/popups/WorldSpacePopUpInfo.h"

namespace VarnikTowerDefence {

class WorldSpacePopUp;

// A group of popup entries that shows and hides as one.
class WorldSpacePopUpController : public Component {
public:
    // A group that is already shown keeps its place.
    void ShowWorldSpacePopUp(const WorldSpacePopUpInfo& info, Vec3 worldPosition);
    void ShowWorldSpacePopUps(std::span<const WorldSpacePopUpInfo> popUpInfos, Vec3 worldPosition);
    void PopUpClicked(int popUpId);
    void Hide();

    void OnCreated() override;

    Handle<Button> CloseButton;
    std::vector<Handle<WorldSpacePopUp>> CurrentPopUps;
    // A world canvas that is moved beside the place asked for; none for a group with a fixed place on the screen.
    Handle<GameObject> PopupParentTransform;

private:
    void Show(Vec3 worldPosition);
};

}  // namespace VarnikTowerDefence
