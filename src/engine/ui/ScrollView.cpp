/*
 * Scrolls a single child by shifting where layout places it, and builds on that a list that reuses
 * rows for a long count. Drags, flings, the wheel and the setters all end in MoveTo, which clamps
 * the offset, notes a layout change and raises OnScrolled; the next layout places the content
 * accordingly. The furthest offset comes out of that same layout, so MaxOffset brings it up to
 * date first. The list looks for rows to refill on OnScrolled and again in each frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Interface units a notch; the share of its speed that a fling keeps after a second; the speed at which it rests.
constexpr float WheelStep = 110, FlingKept = 0.04f, RestingSpeed = 8;

}  // namespace

ScrollView::ScrollView(Axis axis) : mAxis(axis) {
    Clips = BlocksInput = true;
}

float ScrollView::MaxOffset() const {
    EnsureLayout();
    return mMaxOffset;
}

float ScrollView::WindowLength() const {
    const Vec2 extent = Extent();
    return mAxis == Axis::Vertical ? extent.Y - Padding.Top - Padding.Bottom : extent.X - Padding.Left - Padding.Right;
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, 0.f, MaxOffset());
    // The exchange stores the new offset and yields the old one, so pushing on against an end
    // neither disturbs the layout nor raises the event.
    if (std::exchange(mOffset, offset) == offset) return;
    NoteLayoutChange();
    OnScrolled.Raise();
}

void ScrollView::SetOffset(float offset) {
    mVelocity = 0;
    MoveTo(offset);
}

float ScrollView::ToNormalized(float offset) const {
    // With a maximum of 400, an offset of 100 gives 0.25 horizontally and 0.75 vertically. Content
    // that fits counts as standing at its start.
    const float share = MaxOffset() > 0 ? offset / MaxOffset() : 0;
    return mAxis == Axis::Vertical ? 1 - share : share;
}

float ScrollView::NormalizedPosition() const {
    return ToNormalized(mOffset);
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((mAxis == Axis::Vertical ? 1 - position : position) * MaxOffset());
}

float ScrollView::OffsetOf(const Widget& target, Align place) const {
    const Vec2 extent = target.Extent();
    Vec2 centre;
    // The origins add up to the target's centre, seen from this view's centre and with the present
    // scroll already in it, hence mOffset below. In a window of 500 scrolled by 80, a target 100
    // tall whose centre lies 150 below the middle needs 230 to be centred, 430 for the start and
    // 30 for the end.
    for (const GameObject* object = &target.Object(); object && object != &Object(); object = object->Parent())
        centre += object->LocalToParent().Origin;
    const float fromMiddle = mAxis == Axis::Vertical ? -centre.Y : centre.X;
    const float spare = (WindowLength() - (mAxis == Axis::Vertical ? extent.Y : extent.X)) / 2;
    const float offset = mOffset + fromMiddle + (place == Align::Start ? spare : place == Align::End ? -spare : 0);
    return std::clamp(offset, 0.f, MaxOffset());
}

float ScrollView::NormalizedPositionOf(const Widget& target, Align place) const {
    return ToNormalized(OffsetOf(target, place));
}

bool ScrollView::TakesDrag(Vec2 travel) const {
    return (std::abs(travel.Y) >= std::abs(travel.X)) == (mAxis == Axis::Vertical);
}

void ScrollView::DragBegan(Vec2) {
    mDragging = true;
    mVelocity = 0;
}

void ScrollView::Dragged(Vec2, Vec2 delta) {
    const float step = (mAxis == Axis::Vertical ? delta.Y : -delta.X) / PixelsPerInterfaceUnit;
    MoveTo(mOffset + step);
    // The steps within a frame add up before OnFrame halves the sum, so a steady 600 units a
    // second settles at (600 + 600) / 2 = 600.
    if (Time::RealDelta() > 0) mVelocity += step / Time::RealDelta();
}

void ScrollView::DragEnded(Vec2) {
    mDragging = false;
}

bool ScrollView::Wheeled(float notches) {
    if (MaxOffset() <= 0) return false;
    SetOffset(mOffset - notches * WheelStep);
    return true;
}

void ScrollView::OnFrame() {
    // Halving each frame makes the speed an average of the last few steps, and 0 for a finger that has come to rest.
    if (mDragging) mVelocity /= 2;
    if (mDragging || mVelocity == 0) return;
    const float before = mOffset;
    MoveTo(mOffset + mVelocity * Time::RealDelta());
    // The power makes the decay independent of the frame rate: half a second leaves 0.2 of the
    // speed, however many frames it took.
    mVelocity *= std::pow(FlingKept, Time::RealDelta());
    if (mOffset == before || std::abs(mVelocity) < RestingSpeed) mVelocity = 0;
}

// A drag flag left set would keep OnFrame from ever running a fling.
void ScrollView::OnDisabled() {
    mVelocity = 0;
    mDragging = false;
}

Vec2 ScrollView::MeasureChildren(float width) {
    const auto content = FlowingChildren();
    if (content.empty()) return {};
    if (mAxis == Axis::Vertical) return {MeasureChild(*content[0], width).X, 0};
    return {0, MeasureChild(*content[0], std::numeric_limits<float>::max()).Y};
}

void ScrollView::ArrangeChildren(const Rect& inner) {
    const auto content = FlowingChildren();
    if (content.empty()) return;
    const bool vertical = mAxis == Axis::Vertical;
    const Vec2 wanted = MeasureChild(*content[0], vertical ? inner.Size().X : std::numeric_limits<float>::max());
    mMaxOffset = std::max(vertical ? wanted.Y - inner.Size().Y : wanted.X - inner.Size().X, 0.f);
    // Content that shrank pulls the offset back without OnScrolled; RecyclingList notices in its
    // OnFrame.
    mOffset = std::min(mOffset, mMaxOffset);
    const float top = inner.Max.Y + mOffset, left = inner.Min.X - mOffset;
    PlaceChild(*content[0], vertical ? Rect{{inner.Min.X, top - wanted.Y}, {inner.Max.X, top}}
                                     : Rect{{left, inner.Min.Y}, {left + wanted.X, inner.Max.Y}});
}

void RecyclingList::Build() {
    mContent = Object().AddChild("Rows")->Add<Widget>();
    mContent->AlignX = Align::Fill;
    OnScrolled.Subscribe(this, &RecyclingList::ShowVisibleRows);
}

void RecyclingList::SetCount(int count) {
    mCount = std::max(count, 0);
    mContent->Size.Y = static_cast<float>(mCount) * mRowHeight;
    NoteLayoutChange();
    Refresh();
}

void RecyclingList::Refresh() {
    for (Row& row : mRows) row.Index = -1;
    ShowVisibleRows();
}

void RecyclingList::ScrollTo(int index, Align place) {
    const float share = place == Align::Start ? 0 : place == Align::End ? 1 : 0.5f;
    // With rows of 80 and a window of 500, centring row 20 gives 1600 - 420 / 2 = 1390.
    SetOffset(static_cast<float>(index) * mRowHeight - (WindowLength() - mRowHeight) * share);
}

GameObject* RecyclingList::RowAt(int index) const {
    const auto row = std::ranges::find(mRows, index, &Row::Index);
    // Free rows carry -1, so a negative index must not match them.
    return index < 0 || row == mRows.end() ? nullptr : row->Object.Get();
}

void RecyclingList::OnFrame() {
    ScrollView::OnFrame();
    if (const Canvas* canvas = OwnCanvas(); canvas && canvas->IsVisible()) ShowVisibleRows();
}

// Each row stands in a slot of its own, whose top margin is its place in the list.
void RecyclingList::ShowVisibleRows() {
    // Comes before Offset() is read, because the layout that it may run can clamp the offset.
    const float window = WindowLength();
    const int first = SaturatingInt(Offset() / mRowHeight);
    // With rows of 80, an offset of 100 and a window of 500, first is 1 and end is 8, so rows cut
    // by either edge are included.
    const int end = std::min(mCount, SaturatingInt(std::ceil((Offset() + window) / mRowHeight)));
    // Rows out of view are freed before any is handed out, so the pool grows only when more rows
    // are in view than ever before.
    for (Row& row : mRows)
        if (row.Index < first || row.Index >= end) row.Index = -1;
    for (int index = first; index < end; ++index) {
        if (RowAt(index)) continue;
        if (std::ranges::find(mRows, -1, &Row::Index) == mRows.end()) {
            Widget* slot = mContent->Object().AddChild("Slot")->Add<Widget>();
            slot->AlignX = Align::Fill;
            slot->AlignY = Align::Start;
            slot->Size.Y = mRowHeight;
            mRows.push_back({mRow.Instantiate(&slot->Object())});
        }
        Row& row = *std::ranges::find(mRows, -1, &Row::Index);
        row.Index = index;
        row.Object->Parent()->AsWidget()->Margin.Top = static_cast<float>(index) * mRowHeight;
        row.Object->Parent()->Show();
        NoteLayoutChange();
        FillRow.Raise(*row.Object, index);
    }
    for (const Row& row : mRows) row.Object->Parent()->SetActive(row.Index >= 0);
}

}  // namespace Engine
