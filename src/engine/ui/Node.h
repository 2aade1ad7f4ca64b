#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

// A widget while its layout is written. It exists from the start; each call changes it and returns it, so that a
// layout has the shape of its screen:
//     Add(Column(Text("Hello", style).Bind(mTitle), Row(Picture("icons/gold").Size(48), ...).Gap(8)).Pad(20));
class Node {
public:
    explicit Node(GameObject* object) : mObject(object) {}
    // A new object whose widget is a T.
    template <class T, class... Args>
    static Node Of(Args&&... args) {
        GameObject* object = GameObject::Create("");
        object->Add<T>(std::forward<Args>(args)...);
        return Node(object);
    }

    GameObject* Object() const { return mObject; }
    Widget& Layout() const { return *mObject->AsWidget(); }

    // Points the field at the object, or at its first T (on it, or else below it).
    Node Bind(Handle<GameObject>& field) const;
    template <class T>
    Node Bind(Handle<T>& field) const {
        field = mObject->GetInChildren<T>();
        return *this;
    }
    // Adds a further component to the object.
    template <class T, class... Args>
    Node With(Args&&... args) const {
        mObject->Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    // Hands the first T to a function, for settings that have no call of their own here.
    template <class T, class Change>
    Node Edit(Change change) const {
        change(*mObject->GetInChildren<T>());
        return *this;
    }
    // Children are Nodes or vectors of them.
    template <class... Children>
    Node Add(const Children&... children) const {
        (Adopt(children), ...);
        return *this;
    }

    // The name by which a playtest finds it.
    Node Named(std::string name) const;
    Node Tagged(std::string tag) const;
    Node Hidden() const;

    Node Size(float width, float height) const;
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinSize(float width, float height) const;
    Node Pad(float left, float top, float right, float bottom) const;
    Node Pad(float x, float y) const { return Pad(x, y, x, y); }
    Node Pad(float all) const { return Pad(all, all); }
    Node Margin(float left, float top, float right, float bottom) const;
    Node Margin(float x, float y) const { return Margin(x, y, x, y); }
    Node Margin(float all) const { return Margin(all, all); }
    Node Gap(float gap) const;
    Node Grow(float share = 1) const;
    Node Justify(Align justify) const;
    Node Flowing(Flow flow) const;

    Node At(Align x, Align y) const;
    Node AtX(Align x) const;
    Node AtY(Align y) const;
    Node Fill() const { return At(Align::Fill, Align::Fill); }
    Node FillX() const { return AtX(Align::Fill); }
    Node FillY() const { return AtY(Align::Fill); }
    // Takes no room, and sits at that place of the parent's whole rectangle.
    Node Float(Align x = Align::Center, Align y = Align::Center) const;
    // Moves it from its laid-out place; y is up.
    Node Shift(float x, float y) const;
    Node Turn(float degrees) const;

    // Of an image or a label only; Fade covers the subtree.
    Node Tint(Color tint) const;
    Node Fade(float alpha) const;
    Node Blocks() const;
    Node Clipped() const;

private:
    void Adopt(const Node& child) const;
    void Adopt(const std::vector<Node>& children) const;

    GameObject* mObject;
};

template <class... Children>
Node Stack(const Children&... children) {
    return Node::Of<Widget>(Flow::Stack).Add(children...);
}
template <class... Children>
Node Row(const Children&... children) {
    return Node::Of<Widget>(Flow::Row).Add(children...);
}
template <class... Children>
Node Column(const Children&... children) {
    return Node::Of<Widget>(Flow::Column).Add(children...);
}
template <class... Children>
Node Grid(int columns, const Children&... children) {
    const Node grid = Node::Of<Widget>(Flow::Grid);
    grid.Layout().Columns = columns;
    return grid.Add(children...);
}
template <class... Children>
Node Tappable(const Children&... children) {
    return Node::Of<Button>().Add(children...);
}

// Takes what a row or column has left over.
Node Spacer();
Node Picture(Sprite picture = {});
Node Animated(std::string_view rig);
Node Text(std::string text, const TextStyle& style);
Node Scroll(const Node& content, ScrollView::Axis axis = ScrollView::Axis::Vertical);

// A new object at the top of the scene with a screen canvas, and a T on it that builds the screen.
template <class T, class... Args>
T* AddScreen(std::string name, int order, Args&&... args) {
    GameObject* object = GameObject::Create(std::move(name));
    object->Add<Canvas>(order);
    return object->Add<T>(std::forward<Args>(args)...);
}

}  // namespace Engine
