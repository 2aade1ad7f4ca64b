// The game's look as building blocks. Lengths are interface units (the screen is 720 wide).
#pragma once

#include "engine/ui/Node.h"
#include "theme/DrawOrder.h"

namespace Theme {

using namespace Engine;

enum class Tone { Confirm, Neutral, Gold, Danger, Disabled, Dark, Paper };

namespace Palette {
inline constexpr Color Ink = Color::Hex(0x2b1d2e);
inline constexpr Color Plain = Color::White();
inline constexpr Color Brown = Color::Hex(0x6b4226);
inline constexpr Color Gold = Color::Hex(0xffe066);
inline constexpr Color Good = Color::Hex(0x9bf060);
inline constexpr Color Bad = Color::Hex(0xff7d74);
inline constexpr Color Cool = Color::Hex(0x9fdcff);
inline constexpr Color Magic = Color::Hex(0xd7a6ff);
inline constexpr Color Muted = Color::Hex(0xb9bdd0);
// Multiplied into what is locked or unusable.
inline constexpr Color Dimmed = Color::Hex(0x8a86a0);
// Behind a modal popup.
inline constexpr Color Shade = Color::Hex(0x1a1024, 0.68f);

// Rarities run from 0 (common) to 5 (epic).
Color OfRarity(int rarity);
}  // namespace Palette

// Texts. Write to one through `.Bind(mLabel)`. Nothing goes below size 18.

TextStyle Outlined(float size, Color fill = Palette::Plain);
// Outlined, for labels and numbers on colour.
Node Caption(std::string text = {}, float size = 28, Color fill = Palette::Plain);
// The title face; never for numbers.
Node Title(std::string text = {}, float size = 44);
// The title face in raised gold letters, for the game's name.
Node Logo(const std::string& text, float size);
// Brown, for paper.
Node PaperText(std::string text = {}, float size = 26);
// These two wrap: brown for paper, outlined for colour.
Node Paragraph(std::string text = {}, float size = 26);
Node CaptionParagraph(std::string text = {}, float size = 24, Color fill = Palette::Plain);

// Pictures and grounds. A ground is a padded Stack: `.Add(...)` its content, and `.Flowing(Flow::Row)` if need be.

Node Icon(Sprite picture, float size);
// Covers its parent with one colour.
Node Wash(Color color);
// Covers the screen and blocks input behind it.
Node Dimmer();
Node Panel(Tone tone);
// A sunken field on paper, and one on a page or a dark panel.
Node Inset();
Node DarkInset();
// A dark rounded strip, for counters on the field.
Node Pill();
// A small dark plate with a text, such as a card's level.
Node Tag(std::string text = {}, float size = 20);
// A golden rim around its parent.
Node Selection();
// White paper with a tail that points down, up (Start), or none (Center).
Node Bubble(const Node& content, Align tail = Align::End);
// Turning rays and a glow behind a reward, `size` across. They take no room beyond the reward's.
Node OnRays(const Node& reward, float size, Color light = Palette::Gold);
// A starburst with a short text, such as "x4".
Node Burst(std::string text, float size = 96);
// A red dot with "!", at its parent's top right corner.
Node Badge(std::string text = "!");
// Changes the tone of a Panel, a button or a bar's fill.
void SetTone(GameObject& block, Tone tone);

// Buttons. Each node is the Button itself, and turns grey while it isn't interactable.

Node ToneButton(Tone tone, const Node& content);
Node TextButton(std::string text, Tone tone = Tone::Confirm);
Node IconTextButton(Sprite icon, std::string text, Tone tone = Tone::Confirm);
Node VideoButton(std::string text);
// A price with its currency's icon, under a line of text if one is given.
Node PriceButton(Sprite currency, Handle<Label>& price, std::string text = {}, Tone tone = Tone::Confirm);
Node IconButton(Sprite icon, Tone tone = Tone::Dark, float size = 76);
Node RoundButton(Sprite icon, Tone tone = Tone::Neutral, float size = 72);
// Named "Close".
Node CloseButton();
// An on-off Toggle.
Node Switch();
// A Toggle that looks selected while it is on. Tabs puts its tabs in a row and a group.
Node Tab(std::string text);
Node Tabs(const std::vector<Node>& tabs);

// Amounts.

Node PriceTag(Sprite currency, Handle<Label>& price, float size = 28);
// The icon overhangs the pill's left end, and is the pill's child named "Icon".
Node CurrencyPill(Sprite currency, Handle<Label>& amount, float height = 48, Color fill = Palette::Plain);
// Fills its row unless it is given a width. Set `fill->FillAmount`; `.Add(Caption(...))` puts a text on it.
Node ProgressBar(Handle<Image>& fill, Tone tone = Tone::Confirm, float height = 32);
// An inset line on paper: icon, name, and whatever stands at the right.
Node StatRow(const Node& icon, const Node& name, const Node& value);

// Frames.

// Bind a Label to it for its text.
Node Ribbon(std::string title = {}, Tone tone = Tone::Danger);
// A title between two rules, over a section of a page.
Node Heading(std::string title);
// Paper in a frame under a ribbon; it springs in when it is shown. `close` gets a close button at its corner.
Node PopupFrame(const Node& ribbon, const Node& content, Handle<Button>* close = nullptr, float width = 640);
// The same over a dimmed, blocked screen. A Column as its content gets the usual gap.
Node Popup(const Node& ribbon, const Node& content, Handle<Button>* close = nullptr, float width = 640);
// The patterned ground of a page or a full screen; it blocks input.
Node PageGround();
// What the currency bar and the bottom menu cover of a page.
inline constexpr float TopBarHeight = 84, BottomBarHeight = 124;
// A page's title line: the title, with buttons (or empty Stacks) at both ends.
Node PageHeader(std::string title, const Node& left, const Node& right);
// 5 by 7. The portrait fills the window; `footer` stands on the plate below it. The node is the frame's Image.
Node CardFrame(int rarity, const Node& portrait, const Node& footer, float width = 200);
Sprite CardFrameSprite(int rarity);

// Motion. Each adds a component to the node, and plays whenever the node is shown.

Node SpringsIn(const Node& node);
Node FadesIn(const Node& node);
// Flares up and dies away, `phase` (0 to 1) into its period.
Node Twinkles(const Node& node, float phase);
Node Breathes(const Node& node, float amount = 0.05f);
Node Bobs(const Node& node, Vec2 reach = {0, 10});
Node Spins(const Node& node, float degreesPerSecond);
// Gives it an Animator whose trigger makes it jump.
Node Pulses(const Node& node, const std::string& trigger);

}  // namespace Theme
