/*
 * Converts a world point to the screen through the main camera and moves the widget there.
 */
#include "towers/field/WorldToScreenSync.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Input.h"
#include "engine/ui/Widget.h"

namespace VarnikTowerDefence {

void WorldToScreenSync::OnStarted() {
    Widget& widget = *Object().AsWidget();
    Vec2 point = Camera::Main()->WorldToScreen(WorldPos.XY());
    // The finger takes the whole point. The background modes take only its height and keep the
    // widget's own horizontal centre.
    if (Mode == SyncMode::Finger)
        Object().SetScale(1);
    else
        point.X = widget.ScreenRect().Centre().X;
    widget.MoveToScreenPoint(point);
}

void WorldToScreenSync::EditorSyncUpdate() {
    if (Input::SecondaryPressed()) WorldPosTest = Camera::Main()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace VarnikTowerDefence
