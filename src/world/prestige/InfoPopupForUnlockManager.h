#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Map;

// Announces the next land, once, when the battle land's pass stage is reached.
class InfoPopupForUnlockManager : public Component {
public:
    static inline Handle<InfoPopupForUnlockManager> Instance;

    void OnStagePassed(int stage, int totalLevel);
    static Map* GetNextMap();
    void Close();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Handle<GameObject> ParentCanvas;
    Handle<Label> Title, InfoStageText, InfoNextMapText;
    Handle<Image> MapImage;
    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
