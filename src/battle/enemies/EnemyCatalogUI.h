/*
 * Holds the catalogue's items and widgets behind one shared Instance. Each item keeps the id of
 * its kind, and that id is how it is found again when the kind is unlocked. Init has to fill the
 * list before UpdateItemUnlocked can find anything.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct ObjectiveSprite;

// One kind in the catalogue's grid.
class EnemyUiItem : public Component {
public:
    // A true `lockStatus` only hides the name; the caller must also pass the picture for a locked
    // kind.
    void Init(Sprite enemySprite, int enemyId, bool lockStatus);
    void UpdateImage(Sprite enemySprite, bool lockStatus);

    void Build() override;

    Handle<Image> EnemySprite;
    int EnemyId = 0;

private:
    Handle<Label> mName;
};

// Every kind of enemy, those not yet met as question marks.
class EnemyCatalogUI : public Component {
public:
    static inline Handle<EnemyCatalogUI> Instance;

    void Init(const std::vector<ObjectiveSprite>& enemies, const std::vector<int>& unlockedEnemies) {
        CreateGrid(enemies, unlockedEnemies);
    }
    void CreateGrid(const std::vector<ObjectiveSprite>& enemies, const std::vector<int>& unlockedEnemies);
    void UpdateItemUnlocked(int enemyId);
    void Open();
    void Close();

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    Handle<Button> OpenButton;
    Handle<GameObject> CanvasParent, GridParent;
    Sprite LockedSprite = "icons/enemy_unknown";
    // In the order of the enemies given to CreateGrid. A position here is not an EnemyId.
    std::vector<Handle<EnemyUiItem>> enemyItemList;

private:
    Handle<Button> mCloseButton;
};

}  // namespace VarnikTowerDefence
