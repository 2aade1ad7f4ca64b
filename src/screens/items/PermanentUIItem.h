/*
 * Row for a permanent item, which is upgraded rather than used up.
 */
#pragma once

#include "screens/items/UIItem.h"

namespace VarnikTowerDefence {

class PermanentUIItem : public UIItem {
protected:
    std::string KindText() const override;
    std::string Question() const override;
    void Use() override;
};

}  // namespace VarnikTowerDefence
