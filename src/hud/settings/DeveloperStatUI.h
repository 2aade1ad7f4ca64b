#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shows the play statistics, for a player to pass on to us.
class DeveloperStatUI : public Component {
public:
    static inline Handle<DeveloperStatUI> Instance;

    void Open();
    void Close() { ParentObject->Hide(); }

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentObject;
    Handle<Button> CloseButton;
    Handle<Label> ReportText;
};

}  // namespace VarnikTowerDefence
