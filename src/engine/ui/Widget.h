#pragma once

#include "engine/draw/Art.h"
#include "engine/draw/Text.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Canvas;
class Painter;

// How a widget places its children: over each other, side by side, below each other, or in rows of equal cells.
enum class Flow { Stack, Row, Column, Grid };

// A rectangle of the interface, one to an object. It takes the size of its content unless it is given one, and its
// parent places it; hidden widgets take no room. Lengths are interface units: the screen is 720 wide.
class Widget : public Component {
public:
    Widget() = default;
    explicit Widget(Flow flow) : Arranges(flow) {}

    // As laid out.
    Vec2 Extent() const;
    // Virtual pixels from the screen's bottom left.
    Rect ScreenRect() const;
    void MoveToScreenPoint(Vec2 point);
    // None while it isn't under one.
    Canvas* OwnCanvas() const;

    // 0 on an axis means the content's size.
    Vec2 Size, MinSize;
    Insets Margin, Padding;
    // Its place in the room that its parent gives it.
    Align AlignX = Align::Center, AlignY = Align::Center;
    // Its share of what a row or column has left over.
    float Grow = 0;
    // Is aligned to the parent's whole rectangle, and takes no room in it.
    bool Floats = false;

    Flow Arranges = Flow::Stack;
    float Gap = 0;
    int Columns = 1;
    // Where a row's or column's children gather when none grows; Fill spreads them out.
    Align Justify = Align::Center;
    bool Clips = false;

    // Multiplies the colour of everything in the subtree.
    Color GroupTint;
    // Takes the touches on it, so that nothing behind gets them.
    bool BlocksInput = false;

    // A touch goes to the nearest widget, from the one that it hit upwards, that takes presses; once it has moved far
    // enough, to the nearest that takes that drag. Points are screen pixels.
    virtual bool TakesPresses() const { return false; }
    virtual void Pressed(Vec2 /*point*/) {}
    virtual void Released(bool /*clicked*/) {}
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void DragBegan(Vec2 /*start*/) {}
    virtual void Dragged(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void DragEnded(Vec2 /*point*/) {}
    virtual bool Wheeled(float /*notches*/) { return false; }

    // Draws the widget itself, centred on the origin. A disabled widget skips this, but not its children.
    virtual void Draw(Painter& /*painter*/, const Matrix& /*toScreen*/, Color /*tint*/) const {}

protected:
    // The size of what the widget itself shows, given at most that width.
    virtual Vec2 ContentSize(float /*width*/) { return {}; }
    virtual Vec2 MeasureChildren(float width);
    virtual void ArrangeChildren(const Rect& inner);
    // Returns the wanted size with its margins.
    Vec2 Measure(float width);
    // Takes its place within `room`, which is in the parent's units around the parent's centre.
    void Place(const Rect& room);
    static Vec2 MeasureChild(Widget& child, float width) { return child.Measure(width); }
    static void PlaceChild(Widget& child, const Rect& room) { child.Place(room); }
    // The shown children that take room.
    std::vector<Widget*> FlowingChildren() const;
    void NoteLayoutChange() const { Object().NoteLayoutChange(); }
    void EnsureLayout() const;

    Vec2 mExtent;

private:
    friend class Canvas;
    friend class GameObject;
    friend class Interface;

    virtual Canvas* AsCanvas() { return nullptr; }
    Vec2 WithMargins(Vec2 size) const;
    bool GrowsAlong(Flow line) const;
    // The length that each child of a row or a column gets out of `length`.
    std::vector<float> ShareOut(const std::vector<Widget*>& children, float length) const;
    Vec2 MeasureLine(float width);
    Vec2 MeasureGrid(float width);
    void ArrangeLine(const Rect& inner);
    void ArrangeGrid(const Rect& inner);

    // What it asks for, and how far a crowded parent may squeeze it.
    Vec2 mWanted, mLeast;
};

}  // namespace Engine
