#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A page that a button of the bottom menu opens. Its object is hidden while it is closed.
class BottomMenuPage : public Component {
public:
    bool IsOpened() const { return mIsOpened; }

    virtual void ToggleOpen();
    virtual void Close();
    virtual void OnOpened() {}

private:
    bool mIsOpened = false;
};

}  // namespace VarnikTowerDefence
