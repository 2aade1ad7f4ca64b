#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

// A text that shrinks to fit its rectangle and never clips.
class Label : public Widget {
public:
    Label(std::string text, const TextStyle& style) : Style(style), mText(std::move(text)) {}

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    void Draw(Painter& painter, const Matrix& toScreen, Color tint) const override;

    TextStyle Style;

protected:
    Vec2 ContentSize(float width) override;

private:
    const TextBlock& Broken(float ems) const;

    std::string mText;
    mutable TextBlock mBlock;
    mutable float mBrokenAt = -1;
};

}  // namespace Engine
