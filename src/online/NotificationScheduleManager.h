#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class NotifPage { None, StoreFreeChest, StorePack };

// TODO: seam
class NotificationScheduleManager : public Component {
public:
    static inline Handle<NotificationScheduleManager> Instance;

    void FirstTimeSetup() {}
    NotifPage LatestNotifPage() const { return NotifPage::None; }
};

}  // namespace VarnikTowerDefence
