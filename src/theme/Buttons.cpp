/*
 * Builds buttons, switches and tabs on one pattern: a node that carries a Button or Toggle, a
 * toned picture as its face, and the content over it. Text and price buttons go through
 * ToneButton, while icon buttons and the toggles set their own size on the shared base. Switch and
 * Tab also subscribe to their Toggle's OnShownChanged and set the tone from there, so their look
 * follows the state that is shown.
 */
#include "theme/Toned.h"

namespace Theme {
namespace {

constexpr float ButtonTextSize = 32;
// The face of a button lies above its lip, so its content stands that much above the middle.
constexpr float Lip = 8;

// Kind is the component that makes the node a control. The face floats, so padding meant for the
// content doesn't shrink it, and Toned is handed the face's Image because it sits on the control,
// not on the picture.
template <class Kind>
Node Faced(const std::string& family, Tone tone, const Node& content) {
    const Node face = Picture().Float(Align::Fill, Align::Fill);
    return Node::Of<Kind>().Add(face, content).template With<Toned>(face.Object()->template Get<Image>(), family, tone);
}

}  // namespace

Node ToneButton(Tone tone, const Node& content) {
    return Faced<Button>("ui/button", tone, content).Pad(22, 8, 22, 8 + Lip).MinSize(96, 80);
}

Node TextButton(std::string text, Tone tone) {
    return ToneButton(tone, Caption(std::move(text), ButtonTextSize)).MinSize(210, 88);
}

Node IconTextButton(Sprite icon, std::string text, Tone tone) {
    return ToneButton(tone, Row(Icon(icon, 48), Caption(std::move(text), ButtonTextSize)).Gap(10)).MinSize(210, 88);
}

Node VideoButton(std::string text) {
    return IconTextButton("icons/video", std::move(text));
}

Node PriceButton(Sprite currency, Handle<Label>& price, std::string text, Tone tone) {
    if (text.empty()) return ToneButton(tone, PriceTag(currency, price, 30)).MinSize(160, 80);
    return ToneButton(tone, Column(Caption(std::move(text), 22), PriceTag(currency, price, 30))).MinSize(210, 88);
}

Node IconButton(Sprite icon, Tone tone, float size) {
    return Faced<Button>("ui/button", tone, Icon(icon, size * 0.66f)).Size(size).Pad(0, 0, 0, Lip);
}

Node RoundButton(Sprite icon, Tone tone, float size) {
    // The lip grows with a round button, unlike the fixed Lip: at size 72 it is 5.76 and the icon
    // about 40.
    return Faced<Button>("ui/round", tone, Icon(icon, size * 0.56f)).Size(size).Pad(0, 0, 0, size * 0.08f);
}

Node CloseButton() {
    return RoundButton("icons/close", Tone::Danger).Named("Close");
}

Node Switch() {
    // The knob's centre stops 30 from the middle, so its 62 units end 64 - 30 - 31 = 3 short of
    // the 128 wide track's edge.
    constexpr float travel = 30;
    const Node knob = Icon("ui/round_paper", 62).Float().Shift(-travel, 0);
    const Node node = Faced<Toggle>("ui/panel", Tone::Disabled, knob).Size(128, 68);
    auto* toggle = node.Object()->Get<Toggle>();
    toggle->OnShownChanged.Subscribe(toggle, [toggle, knob = knob.Object()](bool on) {
        SetTone(toggle->Object(), on ? Tone::Confirm : Tone::Disabled);
        // Starts from where the knob is now, not from an end, so a switch flipped midway turns
        // back without a jump.
        toggle->Tween("Knob", knob->LocalPosition.X, on ? travel : -travel, 0.15f, Ease::OutCubic,
                      [knob](float x) { knob->LocalPosition.X = x; });
    });
    return node;
}

Node Tab(std::string text) {
    const Node node =
        Faced<Toggle>("ui/button", Tone::Dark, Caption(std::move(text), 30)).Height(78).Pad(14, 0, 14, Lip);
    auto* toggle = node.Object()->Get<Toggle>();
    toggle->OnShownChanged.Subscribe(toggle,
                                     [toggle](bool on) { SetTone(toggle->Object(), on ? Tone::Neutral : Tone::Dark); });
    return node.Grow();
}

Node Tabs(const std::vector<Node>& tabs) {
    const Node row = Row(tabs).Gap(8).FillX();
    auto* group = row.Object()->Add<ToggleGroup>();
    // Each node must carry a Toggle, as those from Tab do, since the result is dereferenced at
    // once.
    for (const Node& tab : tabs) group->Join(*tab.Object()->Get<Toggle>());
    return row;
}

}  // namespace Theme
