#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The bubble that a Pressable shows. Tapping the bubble closes it, should a release ever be lost.
class PressablePopup : public Component {
public:
    // Hangs the bubble under that widget.
    void PointAt(const Widget& pressed);
    void Close() { CanvasParent->Hide(); }
    void OnStarted() override;

    Handle<Button> EmergencyCloseButton;
    Handle<GameObject> CanvasParent;

protected:
    void BuildBubble(const Node& content, float width);

private:
    Handle<GameObject> mTail;
    float mWidth = 0;
};

class EnemyPressablePopup : public PressablePopup {
public:
    static inline Handle<EnemyPressablePopup> Instance;

    void Open(int enemyId);
    void Build() override;
    void OnCreated() override { Instance = this; }

    Handle<Label> InfoText;
    Handle<Image> EnemyIcon;
};

class BossPressablePopup : public PressablePopup {
public:
    static inline Handle<BossPressablePopup> Instance;

    void Open(int enemyId);
    void Build() override;
    void OnCreated() override { Instance = this; }

    Handle<Label> InfoText;
};

// How far the towers get on their own, and which timed items run.
class GoldPressablePopup : public PressablePopup {
public:
    static inline Handle<GoldPressablePopup> Instance;

    void Open();
    void Build() override;
    void OnCreated() override { Instance = this; }

    Handle<Label> InfoTextTime, InfoTextWave, InfoTextGold, InfoTextActiveItems;
};

}  // namespace VarnikTowerDefence
