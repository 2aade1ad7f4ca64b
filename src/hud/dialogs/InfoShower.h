#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Opens the info dialog with its texts. On a button, a click does so.
class InfoShower : public Component {
public:
    InfoShower(std::string titleText, std::string infoText) : title(std::move(titleText)), info(std::move(infoText)) {}
    void OnClickEvent() const;
    void OnCreated() override;

    std::string title, info;
};

}  // namespace VarnikTowerDefence
