#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Names the land that a prestige has won, before it turns into a village.
class InfoPopupForConquestManager : public Component {
public:
    static inline Handle<InfoPopupForConquestManager> Instance;

    void Open();
    void ContinueButtonPressed();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Label> Title, InfoText;
    Handle<Button> ContinueButton;
    Handle<Image> MapImage;
};

}  // namespace VarnikTowerDefence
