#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

// A sprite. One with slices fills the rectangle as a nine-slice and asks for no size of its own.
class Image : public Widget {
public:
    enum class Fit { KeepAspect, Stretch, Cover, Tile };
    enum class FillFrom { Left, Bottom, Clockwise };

    explicit Image(Sprite picture = {}) : Picture(picture) {}
    void Draw(Painter& painter, const Matrix& toScreen, Color tint) const override;

    Sprite Picture;
    // Its own colour only, not its children's.
    Color Tint;
    Fit Fits = Fit::KeepAspect;
    // From 0 to 1. A nine-slice shrinks and keeps its ends; other sprites are cut.
    float FillAmount = 1;
    FillFrom Fills = FillFrom::Left;
    // Scales a nine-slice's borders or a tile.
    float DetailScale = 1;
    bool Glows = false;
    float Flash = 0;

protected:
    Vec2 ContentSize(float width) override;

private:
    bool IsSliced() const;
};

// A rig in the interface, with its rest pose fitted into the rectangle. It adds an Animator to its object.
class FigureView : public Widget {
public:
    explicit FigureView(std::string_view rig) : mRig(&Art::FindRig(rig)) {}
    void SetRig(std::string_view rig);
    Animator* Motion() const { return mAnimator; }

    void Build() override;
    void Draw(Painter& painter, const Matrix& toScreen, Color tint) const override;

protected:
    Vec2 ContentSize(float width) override;

private:
    const Rig* mRig;
    Handle<Animator> mAnimator;
};

}  // namespace Engine
