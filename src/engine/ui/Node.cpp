/*
 * Writes layout settings straight into a live object and its widget, and builds the common kinds
 * of node. A Node holds just a pointer, so the calls are const and return a cheap copy that refers
 * to the same object; in a chain, a later call overwrites what an earlier one set. Calls that go
 * through Layout need an object that has a widget.
 */
#include "engine/ui/Node.h"

namespace Engine {

Node Node::Bind(Handle<GameObject>& field) const {
    field = mObject;
    return *this;
}

Node Node::Named(std::string name) const {
    mObject->Name = std::move(name);
    return *this;
}

Node Node::Tagged(std::string tag) const {
    mObject->Tag = std::move(tag);
    return *this;
}

Node Node::Hidden() const {
    mObject->Hide();
    return *this;
}

Node Node::Size(float width, float height) const {
    Layout().Size = {width, height};
    return *this;
}

Node Node::Width(float width) const {
    // Leaves the height alone. With no height set, a 200x100 picture given a width of 50 comes out
    // 25 high.
    Layout().Size.X = width;
    return *this;
}

Node Node::Height(float height) const {
    Layout().Size.Y = height;
    return *this;
}

Node Node::MinSize(float width, float height) const {
    Layout().MinSize = {width, height};
    return *this;
}

Node Node::Pad(float left, float top, float right, float bottom) const {
    Layout().Padding = {left, top, right, bottom};
    return *this;
}

Node Node::Margin(float left, float top, float right, float bottom) const {
    Layout().Margin = {left, top, right, bottom};
    return *this;
}

Node Node::Gap(float gap) const {
    Layout().Gap = gap;
    return *this;
}

Node Node::Grow(float share) const {
    Layout().Grow = share;
    return *this;
}

Node Node::Justify(Align justify) const {
    Layout().Justify = justify;
    return *this;
}

Node Node::Flowing(Flow flow) const {
    Layout().Arranges = flow;
    return *this;
}

Node Node::AtX(Align x) const {
    Layout().AlignX = x;
    return *this;
}

Node Node::AtY(Align y) const {
    Layout().AlignY = y;
    return *this;
}

Node Node::Shift(float x, float y) const {
    mObject->LocalPosition = {x, y};
    return *this;
}

Node Node::Turn(float degrees) const {
    mObject->LocalAngle = degrees;
    return *this;
}

Node Node::Tint(Color tint) const {
    // Looks at this object only, not below it as Edit does; a node with neither component stays as
    // it is. A label keeps its outline colour.
    if (auto* image = mObject->Get<Image>()) image->Tint = tint;
    if (auto* label = mObject->Get<Label>()) label->Style.Fill = tint;
    return *this;
}

Node Node::Fade(float alpha) const {
    // Sets the alpha and keeps the group's colour. At 0, Interface::Draw skips the subtree, but
    // hit testing does not look at the tint.
    Layout().GroupTint.A = alpha;
    return *this;
}

Node Node::Blocks() const {
    Layout().BlocksInput = true;
    return *this;
}

Node Node::Clipped() const {
    Layout().Clips = true;
    return *this;
}

Node Node::At(Align x, Align y) const {
    return AtX(x).AtY(y);
}

Node Node::Float(Align x, Align y) const {
    Layout().Floats = true;
    return At(x, y);
}

void Node::Adopt(const Node& child) const {
    child.mObject->SetParent(mObject);
}

void Node::Adopt(const std::vector<Node>& children) const {
    // Children are attached in the order of the list.
    for (const Node& child : children) Adopt(child);
}

Node Spacer() {
    return Stack().Grow();
}
Node Picture(Sprite picture) {
    return Node::Of<Image>(picture);
}
Node Animated(std::string_view rig) {
    return Node::Of<FigureView>(rig);
}
Node Text(std::string text, const TextStyle& style) {
    return Node::Of<Label>(std::move(text), style);
}
Node Scroll(const Node& content, ScrollView::Axis axis) {
    // Fill replaces any alignment that the content was given before.
    return Node::Of<ScrollView>(axis).Add(content.Fill());
}

}  // namespace Engine
