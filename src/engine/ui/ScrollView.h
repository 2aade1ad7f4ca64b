#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace Engine {

// Shows its one child through a window, with drag, inertia and the wheel. It asks for no length of its own along its
// axis, so give it a size, or let it grow or fill.
class ScrollView : public Widget {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis = Axis::Vertical);

    // Interface units from the top or the left; setting it clamps, and stops the inertia.
    float Offset() const { return mOffset; }
    void SetOffset(float offset);
    float MaxOffset() const;
    // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // The offset that brings a widget of the content to the window's start, centre or end.
    float OffsetOf(const Widget& target, Align place = Align::Start) const;
    float NormalizedPositionOf(const Widget& target, Align place = Align::Start) const;

    Event<> OnScrolled;

    bool TakesDrag(Vec2 travel) const override;
    void DragBegan(Vec2 start) override;
    void Dragged(Vec2 point, Vec2 delta) override;
    void DragEnded(Vec2 point) override;
    bool Wheeled(float notches) override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    Vec2 MeasureChildren(float width) override;
    void ArrangeChildren(const Rect& inner) override;
    float WindowLength() const;

private:
    void MoveTo(float offset);
    float ToNormalized(float offset) const;

    Axis mAxis;
    float mOffset = 0, mMaxOffset = 0, mVelocity = 0;
    bool mDragging = false;
};

// A long vertical list of equally tall rows that keeps only the visible ones. A row is filled anew whenever it comes
// into view, so FillRow must set everything that differs between rows.
class RecyclingList : public ScrollView {
public:
    RecyclingList(float rowHeight, Template row) : mRowHeight(rowHeight), mRow(std::move(row)) {}

    // Both fill the visible rows again.
    void SetCount(int count);
    void Refresh();
    int Count() const { return mCount; }
    void ScrollTo(int index, Align place = Align::Center);
    // None unless it is in view.
    GameObject* RowAt(int index) const;

    Event<GameObject&, int> FillRow;

    void Build() override;
    void OnFrame() override;

private:
    struct Row {
        Handle<GameObject> Object;
        int Index = -1;
    };
    void ShowVisibleRows();

    float mRowHeight;
    Template mRow;
    Handle<Widget> mContent;
    std::vector<Row> mRows;
    int mCount = 0;
};

}  // namespace Engine
