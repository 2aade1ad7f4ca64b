#pragma once

#include "engine/draw/Camera.h"
#include "engine/ui/Widget.h"

namespace Engine {

inline constexpr float InterfaceWidth = 720;

// The root of a tree of widgets. A screen canvas covers its camera's view, wherever its object stands. A world canvas
// is as large as its content and centred on its object, at the size that it would have on a 1080x1920 screen.
// Disabled, it neither draws nor takes input, but its logic runs.
class Canvas : public Widget {
public:
    enum class Space { Screen, World };

    explicit Canvas(int order, Space space = Space::Screen);
    // WorldCamera if it is set; else the front camera for a screen canvas, and the main one for a world canvas.
    Camera* EffectiveCamera() const;
    // Enabled on an active object, with its camera on.
    bool IsVisible() const;
    // From interface units around its centre.
    Matrix ToWorld() const;
    Matrix ToScreen() const;
    void LayOut();

    int Order;
    Handle<Camera> WorldCamera;

private:
    friend class GameObject;
    friend class Widget;

    Canvas* AsCanvas() override { return this; }
    void LayOutIfStale();

    Space mSpace;
    std::uint64_t mLaidOutInFrame = 0;
    bool mStale = true;
};

}  // namespace Engine
