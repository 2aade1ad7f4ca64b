#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Introduces a kind of enemy, and holds the battle meanwhile.
class InfoPopupForNewEnemyManager : public Component {
public:
    static inline Handle<InfoPopupForNewEnemyManager> Instance;

    void Open(int enemyId);
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Label> InfoText;
    Handle<Image> EnemyImage;

private:
    Handle<Button> mOkButton;
};

}  // namespace VarnikTowerDefence
