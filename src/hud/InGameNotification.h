#pragma once

#include "data/Game.h"
#include "engine/core/Curve.h"

namespace VarnikTowerDefence {

// A pulsing badge. Those that are tagged "Notification" can be switched by their kind.
class InGameNotification : public Component {
public:
    static constexpr float CollectScaleConst = 1.25f, ScaleSpeed = 4;

    explicit InGameNotification(InGameNotificationType type) : NotifType(type) {}
    // Switches the first active badge of that kind.
    static void SetNotification(InGameNotificationType notificatonType, bool active);
    void Init();
    void SetNotifEnable(bool isEnabled);

    void OnCreated() override { Init(); }
    void OnFrame() override;

    InGameNotificationType NotifType;
    Curve AnimCurve = Ease::InOutSine;

private:
    Handle<Image> mNotifImage;
    float mTimer = 0, mScaleSpeed = ScaleSpeed;
    bool mInited = false;
};

// A badge, switched off, for its parent's top right corner. One of a kind other than Custom is tagged.
Node NotificationBadge(InGameNotificationType type = InGameNotificationType::Custom);

}  // namespace VarnikTowerDefence
