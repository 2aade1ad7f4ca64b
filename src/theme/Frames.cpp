/*
 * Assembles the pictures, grounds, popups, page parts and card frames that screens are built from.
 * Small builders such as Picture, Fitted and Covering are chained into larger ones, and Popup puts
 * a PopupFrame over a Dimmer. Decoration floats over its parent, while padding keeps the content
 * clear of it. Builders that take a Handle bind it to a part inside, so the caller can change that
 * part later.
 */
#include "theme/Toned.h"

namespace Theme {
namespace {

Node Fitted(Sprite picture, Image::Fit fit) {
    return Picture(picture).Edit<Image>([fit](Image& image) { image.Fits = fit; });
}

Node Covering(const Node& node) {
    return node.Float(Align::Fill, Align::Fill);
}

}  // namespace

Node Icon(Sprite picture, float size) {
    return Picture(picture).Size(size);
}
Node Wash(Color color) {
    return Covering(Fitted("ui/white", Image::Fit::Stretch)).Tint(color);
}
Node Dimmer() {
    return FadesIn(Wash(Palette::Shade).Blocks());
}
Node Panel(Tone tone) {
    return TonedPicture("ui/panel", tone).Pad(16, 14, 16, 22);
}
Node Inset() {
    return Picture("ui/inset_paper").Pad(20, 12);
}
Node DarkInset() {
    return Picture("ui/inset_dark").Pad(16);
}
Node Pill() {
    return Picture("ui/pill").Pad(18, 4).MinSize(0, 36);
}
Node Tag(std::string text, float size) {
    return Picture("ui/tag").Pad(10, 4).Add(Caption(std::move(text), size, Palette::Gold));
}
Node Selection() {
    // The negative margin makes the rim reach 14 units past its parent on each side.
    return Covering(Picture("ui/selection")).Margin(-14);
}

Node Bubble(const Node& content, Align tail) {
    const Node bubble = Picture("ui/bubble").Pad(28, 20, 28, 26).Add(content);
    // Center stands for no tail. Otherwise End hangs the tail on the lower edge and Start the peak
    // on the upper one, each with a shift of the opposite sign.
    if (tail == Align::Center) return bubble;
    const bool down = tail == Align::End;
    return bubble.Add(
        Picture(down ? "ui/bubble_tail" : "ui/bubble_peak").Float(Align::Center, tail).Shift(0, down ? -18.f : 24.f));
}

Node OnRays(const Node& reward, float size, Color light) {
    // Positions and sizes are shares of `size`, so the sparkles keep their places around the rays
    // at any scale. The different phases keep them from flaring together.
    const auto sparkle = [size](float x, float y, float phase) {
        return Twinkles(Icon("ui/sparkle", size * 0.12f).Float().Shift(size * x, size * y), phase);
    };
    // Two layers of rays turn against each other at different speeds. Everything but the reward
    // floats, which is what leaves the Stack's size to the reward alone.
    return Stack(Spins(Icon("ui/rays", size).Tint(light).Float(), 14),
                 Spins(Icon("ui/rays", size * 0.8f).Tint(light).Float(), -9), Icon("ui/glow", size * 0.8f).Float(),
                 reward, sparkle(-0.27f, 0.16f, 0), sparkle(0.29f, 0.07f, 0.35f), sparkle(0.14f, 0.27f, 0.7f));
}

Node Burst(std::string text, float size) {
    // The text is 0.3 of the burst but never under 18: 28.8 at size 96, and the floor takes over
    // below size 60.
    return Icon("ui/burst", size).Pad(size * 0.16f).Add(Caption(std::move(text), std::max(size * 0.3f, 18.f))).Turn(10);
}

Node Badge(std::string text) {
    return Picture("ui/badge")
        .MinSize(38, 38)
        .Pad(8, 0)
        .Add(Caption(std::move(text), 22))
        .Float(Align::End, Align::Start)
        .Shift(6, 8);
}

// The handle is bound to the inner fill and not to the bar, so a change of FillAmount leaves the
// background whole. The margin of 4 keeps the bar's edge visible around it.
Node ProgressBar(Handle<Image>& fill, Tone tone, float height) {
    return Picture("ui/bar").Height(height).FillX().Add(Covering(TonedPicture("ui/fill", tone)).Margin(4).Bind(fill));
}

Node Ribbon(std::string title, Tone tone) {
    // Tones without a ribbon of their own, such as Dark, get the plain one. The choice is made
    // once: there is no Toned here, so SetTone finds nothing to change on a ribbon.
    const char* picture = tone == Tone::Neutral   ? "ui/ribbon_neutral"
                          : tone == Tone::Gold    ? "ui/ribbon_gold"
                          : tone == Tone::Confirm ? "ui/ribbon_confirm"
                                                  : "ui/ribbon";
    return Picture(picture).Height(96).MinSize(440, 0).Pad(78, 4, 78, 28).Add(Title(std::move(title), 40));
}

Node Heading(std::string title) {
    // A lambda, because each side needs a node of its own; the right one is turned around to
    // mirror the left.
    const auto rule = [] { return Picture("ui/rule").Height(16).Grow().Fade(0.55f); };
    return Row(rule(), Title(std::move(title), 36), rule().Turn(180)).Gap(16).FillX();
}

Node PopupFrame(const Node& ribbon, const Node& content, Handle<Button>* close, float width) {
    // A gap of 0 is taken as not set, so a Column can't ask for none here; one that set its own
    // gap keeps it.
    if (content.Layout().Arranges == Flow::Column && content.Layout().Gap == 0) content.Gap(20);
    const Node frame =
        Picture("ui/popup")
            .Width(width)
            .Pad(46, 78, 46, 54)
            .Blocks()
            .Add(content.FillX(), Stack(ribbon).Float(Align::Fill, Align::Start).Pad(44, 0).Shift(0, 30));
    // Added last, after the content and the ribbon. Add changes the frame itself, so its result
    // can be dropped.
    if (close) frame.Add(CloseButton().Bind(*close).Float(Align::End, Align::Start).Shift(14, 16));
    return SpringsIn(frame);
}

Node Popup(const Node& ribbon, const Node& content, Handle<Button>* close, float width) {
    // The dimmer is a sibling of the frame, not its parent, so it fades in at full size while only
    // the frame springs.
    return Stack(Dimmer(), PopupFrame(ribbon, content, close, width)).Fill();
}

Node PageGround() {
    return Fitted("ui/page", Image::Fit::Stretch).Fill().Blocks().Add(Covering(Fitted("ui/pattern", Image::Fit::Tile)));
}

Node PageHeader(std::string title, const Node& left, const Node& right) {
    // The title shares a Stack with both ends, so only its margin of 90 keeps it off the buttons.
    return Stack(left.AtX(Align::Start), Title(std::move(title), 52).Margin(90, 0), right.AtX(Align::End))
        .Height(84)
        .FillX();
}

Sprite CardFrameSprite(int rarity) {
    constexpr const char* names[] = {"ui/card_common",     "ui/card_uncommon", "ui/card_rare",
                                     "ui/card_ultra_rare", "ui/card_elite",    "ui/card_epic"};
    // A rarity outside 0 to 5 takes the nearest frame: -1 gives common and 9 gives epic.
    return names[std::clamp(rarity, 0, 5)];
}

Node CardFrame(int rarity, const Node& portrait, const Node& footer, float width) {
    // The window and the plate, in the frame's own 300 by 420 pixels.
    const float pixel = width / 300;
    // At width 200 a pixel is 2/3 of a unit, so the card is 280 high. In frame pixels the window
    // runs from 22 to 288 and the plate from 293 to 397, so the two never overlap.
    return Picture(CardFrameSprite(rarity))
        .Size(width, 420 * pixel)
        .Add(Stack(portrait.Fill()).Size(256 * pixel, 266 * pixel).AtY(Align::Start).Margin(0, 22 * pixel, 0, 0),
             Stack(footer).Size(264 * pixel, 104 * pixel).AtY(Align::Start).Margin(0, 293 * pixel, 0, 0));
}

}  // namespace Theme
