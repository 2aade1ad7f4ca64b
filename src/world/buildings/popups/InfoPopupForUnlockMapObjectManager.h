#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class MapObject;

// Announces a building that has just become available, and leads to it.
class InfoPopupForUnlockMapObjectManager : public Component {
public:
    static inline Handle<InfoPopupForUnlockMapObjectManager> Instance;

    void Open(MapObject* mapObject, int stage);
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Label> InfoText;
    Handle<Image> MapObjectImage;

private:
    Handle<MapObject> mObj;
    Handle<Label> mDescription;
    Handle<Button> mVisitButton;
};

}  // namespace VarnikTowerDefence
