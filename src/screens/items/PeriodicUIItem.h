/*
 * Row for a periodic item; UIItem decides when the overrides run.
 */
#pragma once

#include "screens/items/UIItem.h"

namespace VarnikTowerDefence {

class PeriodicUIItem : public UIItem {
protected:
    std::string KindText() const override;
    void Use() override;
};

}  // namespace VarnikTowerDefence
