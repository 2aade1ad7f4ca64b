/*
 * Creates pulsing badges and switches them on and off, either directly or by kind through a scene
 * search for the tag. Switching covers the component, its image and its child marks together, and
 * the pulse runs in OnFrame.
 */
#include "hud/InGameNotification.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr const char* BadgeTag = "Notification";
}

Node NotificationBadge(InGameNotificationType type) {
    return Badge()
        .Named("Badge")
        .Tagged(type == InGameNotificationType::Custom ? "" : BadgeTag)
        .With<InGameNotification>(type)
        .Edit<InGameNotification>([](InGameNotification& badge) { badge.SetNotifEnable(false); });
}

void InGameNotification::Init() {
    mNotifImage = Object().Get<Image>();
    mTimer = 0;
    mScaleSpeed = ScaleSpeed;
    mInited = true;
}

void InGameNotification::SetNotifEnable(bool isEnabled) {
    // A badge that is already on keeps its pulse, as Init would restart it. In other cases Init
    // runs first because it fetches the image used below.
    if (mInited && isEnabled && IsEnabled()) return;
    Init();
    SetEnabled(isEnabled);
    mNotifImage->SetEnabled(isEnabled);
    for (GameObject* mark : Object().Children()) mark->SetActive(isEnabled);
}

void InGameNotification::SetNotification(InGameNotificationType notificatonType, bool active) {
    for (const GameObject* object : Scene::FindAllWithTag(BadgeTag)) {
        auto* badge = object->Get<InGameNotification>();
        if (!badge)
            Log::Warning("WARNING: Notification Object missing script!: " + NameOf(notificatonType));
        else if (badge->NotifType == notificatonType)
            return badge->SetNotifEnable(active);
    }
}

// The timer runs from 0 to 1 and back, turning at each end. At speed 4 one way takes a quarter of
// a second, with the scale going from 1.25 to 1.
void InGameNotification::OnFrame() {
    if (mTimer > 1 || mTimer < 0) {
        mScaleSpeed = mTimer > 1 ? -ScaleSpeed : ScaleSpeed;
        mTimer = Clamp01(mTimer);
    }
    mTimer += Time::Delta() * mScaleSpeed;
    Object().SetScale(Lerp(CollectScaleConst, 1.f, AnimCurve.Evaluate(mTimer)));
}

}  // namespace VarnikTowerDefence
