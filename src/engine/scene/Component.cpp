#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/ui/Node.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Lifecycle::Sync(*this);
}

GameObject* Component::Add(const Node& node) {
    // Plain objects between the canvas and the node become widgets that fill their parents.
    for (GameObject* object = mObject; object && !object->AsWidget(); object = object->Parent()) {
        Widget* filler = object->Add<Widget>();
        filler->AlignX = filler->AlignY = Align::Fill;
        if (!object->GetInParents<Canvas>()) break;
    }
    node.Object()->SetParent(mObject);
    return node.Object();
}

}  // namespace Engine
