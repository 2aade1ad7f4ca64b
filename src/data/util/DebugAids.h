#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Components for a developer to put on an object while looking into something; no scene uses them.

// Gives its object back to the pool when its collider is pressed.
class PoolObject : public Component {
public:
    void SetPoolId(int id) { PoolId = id; }
    void OnFrame() override;

    int PoolId = 0;
};

class FollowMouse : public Component {
public:
    void OnFrame() override;
};

// Each line names the state that the object has just left.
class ObjectEvents : public Component {
public:
    void OnEnabled() override { Log::Info(Object().Name + " is Disabled."); }
    void OnDisabled() override { Log::Info(Object().Name + " is Enabled."); }
};

class ButtonTest : public Component {
public:
    static void TestButton() { Log::Info("Button Pressed"); }
};

// Only marks its object.
class DeveloperHelper : public Component {};

}  // namespace VarnikTowerDefence
