/*
 * Builds the dimmed waiting screen hidden and keeps it in ParentObj, which Open and Close then
 * show and hide.
 */
#include "screens/store/TransactionPopup.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void TransactionPopup::Build() {
    ParentObj = Add(
        Stack(Dimmer(),
              Column(OnRays(Breathes(Icon("icons/store", 130)), 320), Caption("Waiting for the store...", 32)).Gap(60))
            .Fill()
            .Hidden());
}

}  // namespace VarnikTowerDefence
