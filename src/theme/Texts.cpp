/*
 * Sets the text styles and the small rows that pair an icon with a number. Caption and Title are
 * the base for labels on colour, and the paper variants leave the outline out. PriceTag and
 * CurrencyPill bind the caller's handle to their label, which holds only a placeholder until the
 * caller writes the amount.
 */
#include "theme/Theme.h"

namespace Theme {

Color Palette::OfRarity(int rarity) {
    constexpr std::uint32_t colors[] = {0xb9c2d4, 0x7ad66f, 0x5fb4f7, 0xc08cf7, 0xffb35c, 0xff7d8c};
    // Clamped like CardFrameSprite, so a rarity out of range gets a colour and a frame that belong
    // together.
    return Color::Hex(colors[std::clamp(rarity, 0, 5)]);
}

TextStyle Outlined(float size, Color fill) {
    return {.Size = size, .Fill = fill, .Outline = Palette::Ink};
}

Node Caption(std::string text, float size, Color fill) {
    return Text(std::move(text), Outlined(size, fill));
}

Node Title(std::string text, float size) {
    return Text(std::move(text), {.Face = Typeface::Title, .Size = size, .Outline = Palette::Ink});
}

Node Logo(const std::string& text, float size) {
    const auto face = [&](Color fill) { return Text(text, {.Face = Typeface::Title, .Size = size, .Fill = fill}); };
    // The outlined title lies at the back with two plain faces over it. At size 100 they are
    // shifted by 7 and 5, so a light rim of 2 units shows past the gold.
    return Stack(Title(text, size).Tint(Color::Hex(0xe0801a)), face(Color::Hex(0xfffbe0)).Shift(0, size * 0.07f),
                 face(Color::Hex(0xffd23d)).Shift(0, size * 0.05f));
}

Node PaperText(std::string text, float size) {
    return Text(std::move(text), {.Size = size, .Fill = Palette::Brown});
}

Node Paragraph(std::string text, float size) {
    return Text(std::move(text), {.Size = size, .Fill = Palette::Brown, .Wraps = true});
}

Node CaptionParagraph(std::string text, float size, Color fill) {
    return Text(std::move(text), {.Size = size, .Fill = fill, .Outline = Palette::Ink, .Wraps = true});
}

Node PriceTag(Sprite currency, Handle<Label>& price, float size) {
    return Row(Icon(currency, size * 1.25f), Caption("", size).Bind(price)).Gap(size / 5);
}

Node CurrencyPill(Sprite currency, Handle<Label>& amount, float height, Color fill) {
    // The left margin reserves what the icon overhangs. At height 48 the icon is 57.6 wide and
    // starts at -14.4, so it ends at 43.2, just before the text's padding of 45.6.
    return Pill()
        .Height(height)
        .Margin(height * 0.3f, 0, 0, 0)
        .Pad(height * 0.95f, 0, height * 0.3f, 0)
        .Add(Caption("0", height * 0.58f, fill).AtX(Align::End).Bind(amount),
             Icon(currency, height * 1.2f).Named("Icon").Float(Align::Start).Shift(-height * 0.3f, 0));
}

Node StatRow(const Node& icon, const Node& name, const Node& value) {
    // The Spacer takes up the slack between name and value, which pushes the value to the right
    // end.
    return Inset().Flowing(Flow::Row).Gap(12).Pad(16, 8).FillX().Add(icon, name, Spacer(), value);
}

}  // namespace Theme
