/*
 * Declares the hold-to-show behaviour and its versions for enemies, bosses and gold, which differ
 * in the popup they open.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// These names are enough for the handles below; the full types are needed only where the items are
// used.
class BossObjectiveItem;
class ObjectiveItem;

// Shows information for as long as the button on its object is held down.
class Pressable : public Component {
public:
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    // Does nothing by default; a subclass overrides this and HideInfo as a pair and can leave the
    // press handling alone.
    virtual void ShowInfo() {}
    virtual void HideInfo() {}

    void OnCreated() override;

private:
    bool mIsInfoVisible = false;
};

class EnemyPressable : public Pressable {
public:
    void ShowInfo() override;
    void HideInfo() override;
    void OnCreated() override;

private:
    Handle<ObjectiveItem> mEnemyObjectiveItem;
};

class BossPressable : public Pressable {
public:
    void ShowInfo() override;
    void HideInfo() override;
    void OnCreated() override;

private:
    Handle<BossObjectiveItem> mBossObjectiveItem;
};

class GoldPressable : public Pressable {
public:
    void ShowInfo() override;
    void HideInfo() override;
};

}  // namespace VarnikTowerDefence
