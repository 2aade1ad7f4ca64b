// Every block of the theme on one screen, to judge them together.
#include "engine/Engine.h"
#include "playtest/Command.h"
#include "theme/Theme.h"

namespace Playtest {
namespace {

using namespace Theme;

// A screen that lays out the theme's blocks with sample contents. The builder methods share the
// handles below: a block binds a handle as it is made, and the handle is used at once to fill that
// block in before the next one takes it over. mChest is the exception, as it is read later, on a
// click.
class Gallery : public Component {
public:
    explicit Gallery(std::string page) : mPage(std::move(page)) {}

    void Build() override {
        Add(PageGround());
        // Popup gets the cards too, as a background for the reward that is added after them.
        Add(mPage == "controls" ? Controls() : Cards());
        if (mPage == "popup") Add(Reward());
    }

private:
    // The block is an argument, so it has been built, and has bound mLabel to its own label,
    // before the text is set. One call finishes before its neighbour in a Row begins, so sharing
    // the one handle mixes nothing up. Pass only a block that has just bound mLabel; otherwise the
    // text lands on an earlier one.
    Node Written(const Node& block, const std::string& text) {
        mLabel->SetText(text);
        return block;
    }

    // Works like Written, with mFill. The share runs from 0 to 1, so 0.7 goes with the caption
    // 7/10.
    Node Bar(float share, Tone tone, float height) {
        const Node bar = ProgressBar(mFill, tone, height);
        mFill->FillAmount = share;
        return bar;
    }

    Node Controls() {
        const auto on = [](Toggle& toggle) { toggle.SetOn(true); };
        // Shows how a button looks while it can't be pressed.
        const auto off = [](Button& button) { button.SetInteractable(false); };
        return Column(Row(Written(CurrencyPill("icons/gem", mLabel).Grow(), "240"),
                          Written(CurrencyPill("icons/orb", mLabel).Grow(), "1.25 K"),
                          Written(CurrencyPill("icons/copper", mLabel).Grow(), "860"), IconButton("icons/settings"))
                          .Gap(12)
                          .FillX(),
                      PageHeader("Blocks", RoundButton("icons/arrow_left"), CloseButton()),
                      Tabs({Tab("Towers").Edit<Toggle>(on), Tab("Dragons").Add(Badge()), Tab("Slashers")}),
                      Row(TextButton("Confirm"), TextButton("Neutral", Tone::Neutral), TextButton("Gold", Tone::Gold))
                          .Gap(12),
                      Row(TextButton("Danger", Tone::Danger), VideoButton("x4"), VideoButton("x4").Edit<Button>(off))
                          .Gap(12),
                      Row(Written(PriceButton("icons/gem", mLabel), "120"),
                          Written(PriceButton("icons/gold", mLabel, "Upgrade"), "4.2 K"), Switch(),
                          Switch().Edit<Toggle>(on))
                          .Gap(12),
                      Heading("Daily deals"), Bar(0.7f, Tone::Confirm, 40).Add(Caption("7/10", 24)),
                      Row(Bar(0.02f, Tone::Neutral, 32).Grow(), Bar(0.5f, Tone::Danger, 20).Grow(),
                          Bar(1, Tone::Gold, 32).Grow())
                          .Gap(12)
                          .FillX(),
                      Row(Panel(Tone::Dark).Add(DarkInset().Add(Icon("items/GoldBag", 100))),
                          Panel(Tone::Paper).Add(Icon("store/gems_3", 132), Selection()),
                          Panel(Tone::Neutral).Add(Icon("chests/Iron", 132), Badge("12")), Burst("x4"))
                          .Gap(16),
                      Bubble(Paragraph("Tap the glowing spot to build your first tower.")).Width(520),
                      Ribbon("Victory", Tone::Gold))
            .Gap(18)
            .Pad(20)
            .Justify(Align::Start)
            .Fill();
    }

    // One card for each rarity from 0 to 5, in two rows of three, above a chest that opens when
    // tapped. The pictures are indexed by rarity, so the array and the loop must grow together.
    Node Cards() {
        const char* pictures[] = {"items/Mine",         "items/Trap",    "items/Freeze",
                                  "items/PrestigePass", "items/GoldBag", "items/DamageBonus"};
        std::vector<Node> cards;
        for (int rarity = 0; rarity < 6; ++rarity) {
            const Node footer = Column(Caption("Arrow", 24), Bar(0.75f, Tone::Neutral, 28).Add(Caption("3/4", 18)));
            cards.push_back(CardFrame(rarity, Picture(pictures[rarity]), footer.FillX())
                                .Add(Tag("Level 4").Float(Align::Start, Align::Start).Shift(-6, 8)));
        }
        const Node chest = Animated("chests/Boss").Width(260).Bind(mChest);
        // Captures this rather than the animator, and looks mChest up only when the click comes,
        // by which time the chest has been built and bound.
        const auto opens = [this](Button& button) {
            button.OnClick.Subscribe(this, [this] { mChest->SetTrigger("openT"); });
        };
        return Column(Grid(3, cards).Gap(24), Tappable(chest).Named("Chest").Edit<Button>(opens))
            .Gap(200)
            .Pad(20)
            .Fill();
    }

    // A sample of a full popup: ribbon, picture on rays, price, text, a row of figures and two
    // buttons that share the width. Its close button is bound to mClose.
    Node Reward() {
        return Popup(Ribbon("Welcome back!"),
                     Column(OnRays(Icon("store/gold_pile", 240), 380),
                            Inset().Add(Written(PriceTag("icons/gold", mLabel, 48), "3.42 M")),
                            Paragraph("Your towers cleared 14 waves"),
                            StatRow(Icon("icons/stat_damage", 44), PaperText("Damage"), Caption("1.2 K")),
                            Row(TextButton("Collect", Tone::Neutral).Grow(), VideoButton("x4").Grow()).Gap(20).FillX()),
                     &mClose);
    }

    std::string mPage;
    Handle<Label> mLabel;
    Handle<Image> mFill;
    Handle<Button> mClose;
    Handle<Animator> mChest;
};

// gallery controls|cards|popup|splash: replaces the game's scene with that page.
const Command Show("gallery", [](Driver& driver, const Words& words) {
    const std::string& page = words.Raw(0);
    // Checked before anything is registered or loaded, so a wrong name leaves the game's scene as
    // it was.
    if (page != "controls" && page != "cards" && page != "popup" && page != "splash") throw Failure("no such page");
    // The lambda holds its own copy of the name, because page refers to a word that is gone once
    // the command ends, while the scene may be built again later. For splash this scene is
    // registered but not loaded.
    Scene::Register("gallery", [page] { AddScreen<Gallery>("Gallery", DrawOrder::Pages, page); });
    Scene::Load(page == "splash" ? "splash" : "gallery");
    // Gives the new scene a few frames before the script's next line, which may well take a
    // picture of it.
    for (int frame = 0; frame < 3; ++frame) driver.Step();
});

}  // namespace
}  // namespace Playtest
