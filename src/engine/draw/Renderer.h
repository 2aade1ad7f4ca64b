#pragma once

#include "engine/draw/Art.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Text.h"

namespace Engine {

class Painter;

// Something drawn in the world. Renderers and canvases are drawn by rising Order, then from the largest z to the
// smallest, then in the order of their creation.
class Renderer : public Component {
public:
    // `toScreen` takes the object's own units.
    virtual void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const = 0;

    int Order = 0;
    CameraSlot SeenBy = CameraSlot::Main;
    Color Tint;
    bool Glows = false;
    // From 0 to 1; whitens sprites that have a silhouette.
    float Flash = 0;

protected:
    Renderer();
};

// Sets Order and SeenBy of every renderer in the subtree.
void SetDrawOrder(GameObject& root, int order, CameraSlot seenBy = CameraSlot::Main);

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite picture = {}, Color tint = {}) : Picture(picture) { Tint = tint; }
    // In the world.
    Rect Bounds() const;
    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

    Sprite Picture;
    // When set, the sprite is stretched (or nine-sliced) to this many units, with the pivot at the same share of it.
    Vec2 Size;

private:
    Rect LocalArea() const;
};

// A rig. It adds an Animator to its object, and is posed only when it is drawn.
class Figure : public Renderer {
public:
    explicit Figure(std::string_view rig) : mRig(&Art::FindRig(rig)) {}
    void SetRig(std::string_view rig);
    const Rig& CurrentRig() const { return *mRig; }
    Animator* Motion() const { return mAnimator; }
    // A piece's pivot at rest, in the object's units.
    Vec2 Anchor(std::string_view piece) const { return mRig->Anchor(piece) / PixelsPerWorldUnit; }

    void Build() override;
    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

private:
    const Rig* mRig;
    Handle<Animator> mAnimator;
};

// A text centred on its object, as large as a label of that style on a 1080x1920 screen.
class TextRenderer : public Renderer {
public:
    explicit TextRenderer(TextStyle style, std::string text = {}) : Style(style), Text(std::move(text)) {}
    void Draw(Painter& painter, const Matrix& toScreen, const Camera& camera) const override;

    TextStyle Style;
    std::string Text;
};

}  // namespace Engine
