/*
 * Lays out a tree of rectangles in two passes. Measure works out from an offered width what a
 * widget wants and how little it can do with, asking its children on the way; Place then gives it
 * a room, fixes its extent and position, and passes parts of that room on to the children. Place
 * reads the mWanted and mLeast that Measure left, so a widget must be measured before it is
 * placed. Y grows upwards, so columns and grids are filled from the greatest Y down.
 */
#include "engine/ui/Widget.h"

#include <numeric>

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vec2 Total(const Insets& insets) {
    return {insets.Left + insets.Right, insets.Top + insets.Bottom};
}
Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
}
float Along(Flow line, Vec2 size) {
    return line == Flow::Row ? size.X : size.Y;
}
// Three children with a gap of 10 need 20. The test also keeps count - 1 from wrapping round when
// there are no children, as the type is unsigned.
float Gaps(float gap, std::size_t count) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

Rect Inside(const Rect& rect, const Insets& insets) {
    return {rect.Min + Vec2{insets.Left, insets.Bottom}, rect.Max - Vec2{insets.Right, insets.Top}};
}

// How much of the spare room lies before something that is aligned so.
float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

Widget* LaidOutWidget(const GameObject& object) {
    return object.IsShown() ? object.AsWidget() : nullptr;
}

}  // namespace

Canvas* Widget::OwnCanvas() const {
    for (const GameObject* object = &Object(); object; object = object->Parent())
        if (Canvas* canvas = object->AsWidget() ? object->AsWidget()->AsCanvas() : nullptr) return canvas;
    return nullptr;
}

void Widget::EnsureLayout() const {
    if (Canvas* canvas = OwnCanvas()) canvas->LayOutIfStale();
}

Vec2 Widget::Extent() const {
    EnsureLayout();
    return mExtent;
}

Rect Widget::ScreenRect() const {
    const Canvas* canvas = OwnCanvas();
    if (!canvas) return {};
    // Comes before the matrices are read, because it may run a layout that moves the objects on
    // the way up.
    const Vec2 extent = Extent();
    Matrix toCanvas;
    // Each parent's matrix goes on the left, so it applies after those below it. The canvas's own
    // is left out, as ToScreen takes over from there.
    for (const GameObject* object = &Object(); object != &canvas->Object(); object = object->Parent())
        toCanvas = object->LocalToParent() * toCanvas;
    return (canvas->ToScreen() * toCanvas).Bounds(Rect::Around({}, extent));
}

void Widget::MoveToScreenPoint(Vec2 point) {
    if (const Canvas* canvas = OwnCanvas()) Object().MoveTo(canvas->ToWorld()(canvas->ToScreen().Inverse()(point)));
}

std::vector<Widget*> Widget::FlowingChildren() const {
    std::vector<Widget*> children;
    for (const auto& object : Object().mChildren)
        if (Widget* child = LaidOutWidget(*object); child && !child->Floats && !child->AsCanvas())
            children.push_back(child);
    return children;
}

Vec2 Widget::WithMargins(Vec2 size) const {
    return size + Total(Margin);
}

bool Widget::GrowsAlong(Flow line) const {
    const Widget* parent = Object().Parent() ? Object().Parent()->AsWidget() : nullptr;
    return Grow > 0 && !Floats && parent && parent->Arranges == line;
}

Vec2 Widget::Measure(float width) {
    const Vec2 padding = Total(Padding);
    // The width it may fill, without margins. Offered 300 with margins of 10 on both sides, it has
    // 280; paddings of 20 then leave 240 for the content.
    const float own = Size.X > 0 ? Size.X : std::max(width - Total(Margin).X, MinSize.X);
    const float inner = std::max(own - padding.X, 0.f);
    // Cleared before MeasureChildren, which writes the children's least size into it.
    mLeast = {};
    const Vec2 children = Object().ChildCount() > 0 ? MeasureChildren(inner) : Vec2{};
    const Vec2 content = ContentSize(inner);
    // Pictures and texts may shrink to half their size.
    mLeast = Larger(Larger(mLeast, content / 2) + padding, MinSize);
    mWanted = Larger(Larger(children, content) + padding, MinSize);
    mWanted.X = std::min(mWanted.X, own);
    mLeast.X = std::min(mLeast.X, mWanted.X);
    // A fixed size is both wanted and least, so a crowded row or column can't squeeze it.
    if (Size.X > 0) mWanted.X = mLeast.X = Size.X;
    if (Size.Y > 0) mWanted.Y = mLeast.Y = Size.Y;
    return WithMargins(mWanted);
}

Vec2 Widget::MeasureChildren(float width) {
    if (Arranges == Flow::Grid) return MeasureGrid(width);
    if (Arranges != Flow::Stack) return MeasureLine(width);
    Vec2 size;
    for (Widget* child : FlowingChildren()) {
        size = Larger(size, child->Measure(width));
        mLeast = Larger(mLeast, child->WithMargins(child->mLeast));
    }
    return size;
}

std::vector<float> Widget::ShareOut(const std::vector<Widget*>& children, float length) const {
    const auto least = [this](const Widget* child) { return Along(Arranges, child->WithMargins(child->mLeast)); };
    std::vector<float> lengths;
    float spare = length - Gaps(Gap, children.size()), growth = 0, give = 0;
    for (const Widget* child : children) {
        // Growing children start from their least length and get more only from what is left; the
        // others start from what they want.
        lengths.push_back(child->Grow > 0 ? least(child) : Along(Arranges, child->WithMargins(child->mWanted)));
        spare -= lengths.back();
        growth += child->Grow;
        give += lengths.back() - least(child);
    }
    if (spare < 0 && give > 0) {
        // Each child gives up the same part of what it can spare. Children that want 150 and 100
        // but can do with 100 and 50, in a length of 200, lack 50 of the 100 they can give, so
        // they get 125 and 75. Capped at 1, nobody falls below the least, and the line overflows
        // instead.
        const float squeeze = std::min(-spare / give, 1.f);
        for (std::size_t index = 0; index < children.size(); ++index)
            lengths[index] -= (lengths[index] - least(children[index])) * squeeze;
    }
    if (spare <= 0 || growth <= 0) return lengths;

    // Growing children split the room by their shares, but none gets less than it needs.
    float room = spare;
    for (std::size_t index = 0; index < children.size(); ++index)
        if (children[index]->Grow > 0) room += lengths[index];
    const auto gain = [&](std::size_t index) {
        return std::max(room * children[index]->Grow / growth - lengths[index], 0.f);
    };
    // Children already above their share gain nothing, so the other gains can exceed the spare
    // room and are scaled down to it. With equal shares, a length of 300 and least lengths of 200,
    // 20 and 20, the gains are 0, 80 and 80; scaled by 60 / 160 they give 200, 50 and 50.
    float gains = 0;
    for (std::size_t index = 0; index < children.size(); ++index) gains += gain(index);
    for (std::size_t index = 0; gains > 0 && index < children.size(); ++index)
        lengths[index] += gain(index) * spare / gains;
    return lengths;
}

Vec2 Widget::MeasureLine(float width) {
    const auto children = FlowingChildren();
    const bool isRow = Arranges == Flow::Row;
    const float gaps = Gaps(Gap, children.size());
    float length = gaps, leastLength = gaps, growth = 0, lengthPerShare = 0;
    for (Widget* child : children) {
        const float wanted = Along(Arranges, child->Measure(width));
        leastLength += Along(Arranges, child->WithMargins(child->mLeast));
        growth += child->Grow;
        // The neediest child sets the length of a share, so that growing children get what they
        // want and still keep their proportions. Shares of 1 and 2 that want 60 and 80 come to 60
        // a share, 180 in all.
        if (child->Grow > 0)
            lengthPerShare = std::max(lengthPerShare, wanted / child->Grow);
        else
            length += wanted;
    }
    length += growth * lengthPerShare;
    if (isRow && length > width) {
        // A text that gets less width than it asked for may need more lines.
        const auto widths = ShareOut(children, width);
        for (std::size_t index = 0; index < children.size(); ++index)
            if (widths[index] < children[index]->WithMargins(children[index]->mWanted).X)
                children[index]->Measure(widths[index]);
    }
    // Gathered only now, since a second Measure may have changed the heights.
    Vec2 across, leastAcross;
    for (const Widget* child : children) {
        across = Larger(across, child->WithMargins(child->mWanted));
        leastAcross = Larger(leastAcross, child->WithMargins(child->mLeast));
    }
    mLeast = isRow ? Vec2{leastLength, leastAcross.Y} : Vec2{leastAcross.X, leastLength};
    return isRow ? Vec2{length, across.Y} : Vec2{across.X, length};
}

Vec2 Widget::MeasureGrid(float width) {
    const auto children = FlowingChildren();
    const auto columns = static_cast<std::size_t>(std::max(Columns, 1));
    const float cellWidth = (width - Gaps(Gap, columns)) / static_cast<float>(columns);
    Vec2 cell;
    for (Widget* child : children) cell = Larger(cell, child->Measure(cellWidth));
    // Rounds up: 7 children in 3 columns take 3 rows.
    const std::size_t rows = (children.size() + columns - 1) / columns;
    // The least size equals the wanted one here, so a grid doesn't offer to give up height.
    mLeast = {cell.X * static_cast<float>(columns) + Gaps(Gap, columns),
              cell.Y * static_cast<float>(rows) + Gaps(Gap, rows)};
    return mLeast;
}

void Widget::Place(const Rect& room) {
    const Rect place = Inside(room, Margin);
    const Vec2 available = Larger(place.Size(), {});
    const auto length = [this](float fixed, bool fills, float wanted, float least, float offered) {
        if (fixed > 0) return fixed;
        if (fills) return offered;
        // Wanting 200 with a least of 100, it takes 150 of an offered 150, but 100 of an offered
        // 80 and sticks out. A floating widget ignores what is offered.
        return Floats ? wanted : std::max(std::min(wanted, offered), least);
    };
    mExtent = {length(Size.X, AlignX == Align::Fill || GrowsAlong(Flow::Row), mWanted.X, mLeast.X, available.X),
               length(Size.Y, AlignY == Align::Fill || GrowsAlong(Flow::Column), mWanted.Y, mLeast.Y, available.Y)};
    const Vec2 spare = place.Size() - mExtent;
    // The position is that of the centre. Between -150 and 150, a width of 100 aligned to the end
    // lands at -150 + 200 + 50 = 100.
    Object().mLayoutPosition = {place.Min.X + spare.X * ShareBefore(AlignX) + mExtent.X / 2,
                                place.Max.Y - spare.Y * ShareBefore(AlignY) - mExtent.Y / 2};
    if (Object().ChildCount() == 0) return;

    const Rect whole = Rect::Around({}, mExtent);
    ArrangeChildren(Inside(whole, Padding));
    for (const auto& object : Object().mChildren) {
        Widget* child = LaidOutWidget(*object);
        if (!child || !child->Floats || child->AsCanvas()) continue;
        // FlowingChildren passes over floating children, so nothing has measured them yet. Unless
        // it fills, one may become wider than its parent.
        child->Measure(child->AlignX == Align::Fill ? mExtent.X : InterfaceWidth);
        child->Place(whole);
    }
}

void Widget::ArrangeChildren(const Rect& inner) {
    if (Arranges == Flow::Grid)
        ArrangeGrid(inner);
    else if (Arranges != Flow::Stack)
        ArrangeLine(inner);
    else
        for (Widget* child : FlowingChildren()) child->Place(inner);
}

void Widget::ArrangeLine(const Rect& inner) {
    const auto children = FlowingChildren();
    const float length = Along(Arranges, inner.Size());
    const auto lengths = ShareOut(children, length);
    // Practically nothing once growing children have taken the room, so Justify then has no
    // effect. It is negative when even the least lengths don't fit.
    const float spare = length - Gaps(Gap, children.size()) - std::accumulate(lengths.begin(), lengths.end(), 0.f);
    const bool spreads = Justify == Align::Fill && children.size() > 1;
    // Three children that leave 60 spare get 30 more in each of the two gaps. A lone child can't
    // be spread and is centred, as ShareBefore gives Fill a half.
    const float gap = Gap + (spreads ? spare / Gaps(1, children.size()) : 0);
    float start = spreads ? 0 : spare * ShareBefore(Justify);
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float end = start + lengths[index];
        children[index]->Place(Arranges == Flow::Row
                                   ? Rect{{inner.Min.X + start, inner.Min.Y}, {inner.Min.X + end, inner.Max.Y}}
                                   : Rect{{inner.Min.X, inner.Max.Y - end}, {inner.Max.X, inner.Max.Y - start}});
        start = end + gap;
    }
}

void Widget::ArrangeGrid(const Rect& inner) {
    const auto children = FlowingChildren();
    const auto columns = static_cast<std::size_t>(std::max(Columns, 1));
    // The width comes from the room actually given, the height from the tallest child as last
    // measured.
    Vec2 cell{(inner.Size().X - Gaps(Gap, columns)) / static_cast<float>(columns), 0};
    for (const Widget* child : children) cell.Y = std::max(cell.Y, child->WithMargins(child->mWanted).Y);
    for (std::size_t index = 0; index < children.size(); ++index) {
        // In 3 columns, index 7 falls in column 1 of row 2, both counted from 0.
        const std::size_t column = index % columns, row = index / columns;
        const Vec2 corner{inner.Min.X + (cell.X + Gap) * static_cast<float>(column),
                          inner.Max.Y - (cell.Y + Gap) * static_cast<float>(row) - cell.Y};
        children[index]->Place({corner, corner + cell});
    }
}

}  // namespace Engine
