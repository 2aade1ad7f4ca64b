/*
 * Builds the widget trees of the field popups and binds their parts to the handles through which
 * the popup classes fill them later. WorldSpacePopUpManager::Build makes the number templates and
 * their parent objects, then two groups: an upgrade popup on a world canvas and a tower choice on
 * a screen canvas. A group is a hidden object with a controller, and AddEntry puts each entry into
 * the controller's list as well as into the tree. The captions that vary are built empty, so an
 * entry has nothing to tell until its info is applied.
 */
#include "theme/Theme.h"
#include "towers/popups/UnitPopUp.h"
#include "towers/popups/WorldSpacePopUpController.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/popups/WorldSpacePopUpWithLevel.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// The choice has a row for each class of tower.
constexpr int ChoiceColumns = 6;

// The group starts hidden, so building it at startup shows nothing. The draw order is the same for
// both groups; only the canvas space differs.
WorldSpacePopUpController* AddGroup(GameObject& parent, const char* name, Canvas::Space space) {
    GameObject* object = parent.AddChild(name);
    object->Add<Canvas>(DrawOrder::FieldPopups, space);
    object->Hide();
    return object->Add<WorldSpacePopUpController>();
}

// Creates an entry and registers it with the group in one go. The list keeps the order of
// creation, which is also the order in the tower choice's grid. The node is returned because
// placing it is left to the caller.
template <class Entry>
Node AddEntry(WorldSpacePopUpController& group) {
    const Node entry = Stack().With<Entry>();
    group.CurrentPopUps.emplace_back(entry.Object()->Get<Entry>());
    return entry;
}

// Fills the sheet with one entry for each member of TowerType, so a new tower type gets its entry
// without a change here. The group gets no PopupParentTransform, which keeps the sheet at its
// fixed place at the bottom of the screen.
WorldSpacePopUpController* AddTowerChoice(GameObject& parent, Handle<GameObject>& finger) {
    WorldSpacePopUpController* group = AddGroup(parent, "TowerChoice", Canvas::Space::Screen);
    std::vector<Node> entries;
    while (entries.size() < MembersOf<TowerType>().size()) {
        entries.push_back(AddEntry<WorldSpacePopUp>(*group));
        // The entry is already in the list here, hence the minus one: the first is named Choice0.
        group->CurrentPopUps.back()->TapArea->Object().Name = fmt::format("Choice{}", entries.size() - 1);
    }
    // The finger floats from the sheet's start corner, not from the entry it points at. A change
    // to the sheet's padding or to the size of an entry needs a new shift here.
    const Node pointer =
        Bobs(Icon("icons/finger", 84), {4, -8}).Float(Align::Start, Align::Start).Shift(66, -62).Bind(finger);
    const Node sheet =
        Panel(Tone::Dark)
            .Pad(14, 52, 14, 24)
            .Blocks()
            .Add(Grid(ChoiceColumns, entries).Gap(6),
                 Ribbon("Build a tower").Float(Align::Center, Align::Start).Shift(0, 40),
                 CloseButton().Bind(group->CloseButton).Float(Align::End, Align::Start).Shift(0, 26), pointer);
    // The margin lifts the sheet clear of the bottom bar, with 8 units to spare.
    Node(&group->Object()).Add(SpringsIn(sheet).AtY(Align::End).Margin(0, 0, 0, BottomBarHeight + 8));
    return group;
}

WorldSpacePopUpController* AddUpgradePopUp(GameObject& parent) {
    WorldSpacePopUpController* group = AddGroup(parent, "TowerUpgrade", Canvas::Space::World);
    // The group's own object is what gets moved, so the whole canvas goes to the tower.
    group->PopupParentTransform = &group->Object();
    Node(&group->Object()).Add(SpringsIn(AddEntry<WorldSpacePopUpWithLevel>(*group)));
    return group;
}

// The gain of a new rank leaps out of the popup and fades.
Node RankFlash(Handle<Label>& percent, Handle<Animator>& animator) {
    // The rays and the text form the only child of the flash. The clips hide and show that child
    // and not the flash itself, which carries the animator and has to stay active to be triggered.
    const Node flash =
        Stack(OnRays(Caption("", 48, Palette::Good).Bind(percent), 220)).Float(Align::Center, Align::Start);
    GameObject* object = flash.Object();
    animator = object->Add<Animator>();
    animator->UsesRealTime = true;
    animator->AddClip({.Length = 0, .Hold = true, .Apply = [object](float) { object->Child(0)->Hide(); }});
    // The trigger's name must match the one that WorldSpacePopUpWithLevel sets.
    animator->AddClip({.Length = 1.3f, .Trigger = "rankT", .Apply = [object](float share) {
                           object->Child(0)->Show();
                           object->LocalPosition.Y = 70 * Eased(Ease::OutCubic, share);
                           // Growth takes the first quarter of the clip and fading the last. Of
                           // 1.3 seconds, full size is reached at about 0.33, and the tint stays
                           // opaque until 0.98, where (1 - 0.75) * 4 is still 1.
                           object->SetScale(Blend(0.3f, 1.f, Eased(Ease::OutBack, share * 4)));
                           object->AsWidget()->GroupTint.A = Clamp01((1 - share) * 4);
                       }});
    return flash;
}

}  // namespace

// The whole card is the tap area, and the price button in it is bound only as VisualButton. The
// lock and the check share one corner, so they would overlap if both were shown.
void WorldSpacePopUp::Build() {
    const Node portrait = Stack(Picture().Size(94, 98).AtY(Align::Start).Bind(PopUpImage),
                                Icon("icons/lock", 32).At(Align::End, Align::Start).Bind(LockObject),
                                Icon("icons/check", 36).At(Align::End, Align::Start).Bind(UsedObject),
                                CaptionParagraph("", 18).AtY(Align::End).Bind(DescriptionText))
                              .Height(110)
                              .FillX();
    const Node damage = Row(Icon("icons/stat_damage", 20), PaperText("", 18).Bind(DescriptionText2)).Gap(2);
    const Node price = ToneButton(Tone::Confirm, PriceTag("icons/gold", PriceText, 18))
                           .MinSize(0, 44)
                           .Pad(6, 0, 6, 7)
                           .FillX()
                           .Bind(VisualButton);
    Add(Tappable(Panel(Tone::Paper).Width(108).Pad(5, 6, 5, 11).Add(Column(portrait, damage, price).FillX()))
            .Bind(TapArea));
}

// Here DescriptionText holds the level and DescriptionText2 the damage. Unlike the plain entry,
// only the upgrade button is the tap area, as the card button beside the title has a click of its
// own. This layout binds no PopUpImage, LockObject or UsedObject, so code shared with the plain
// entry must cope without them.
void WorldSpacePopUpWithLevel::Build() {
    SupportContinousUpgrade = true;
    const Node title =
        Column(Caption("", 26).AtX(Align::Start).Bind(InfoNameText),
               Row(Caption("Level", 20, Palette::Gold), Caption("", 20, Palette::Gold).Bind(DescriptionText))
                   .Gap(6)
                   .AtX(Align::Start));
    const Node card =
        IconButton("icons/cards", Tone::Neutral, 64).Named("TowerCard").Bind(CardButton).Add(Badge().Bind(NotifObject));
    const Node damage = DarkInset().Pad(10, 6).FillY().Add(
        Row(Icon("icons/stat_damage", 36), Caption("", 26).Bind(DescriptionText2)).Gap(4));
    const Node upgrade = Tappable(PriceButton("icons/gold", PriceText, "Upgrade").MinSize(190, 88).Bind(VisualButton))
                             .Named("UpgradeTower")
                             .Bind(TapArea);
    Add(Panel(Tone::Dark)
            .Width(400)
            .Blocks()
            .Add(Column(Row(Icon({}, 60).Bind(RankImage), title.Grow(), card).Gap(10).FillX(),
                        ProgressBar(LevelBar, Tone::Gold, 24), Row(damage.Grow(), upgrade).Gap(8).FillX())
                     .Gap(8)
                     .FillX(),
                 RankFlash(PercentText, RankAnimator)));
}

// Has to run before OnCreated, which hides the finger bound here, and before InitPopups, which
// fills the two number objects from these templates.
void WorldSpacePopUpManager::Build() {
    UnitPopUpTemplate = Template::Of<UnitPopUp>("DamageNumber", 24.f);
    GoldPopUpTemplate = Template::Of<UnitPopUp>("GoldNumber", 28.f);
    DamagePopupPool = Object().AddChild("DamageNumbers");
    GoldPopupPool = Object().AddChild("GoldNumbers");
    PopUpControllerWithOneItem = AddUpgradePopUp(Object());
    TowerPointPopUpContoller = AddTowerChoice(Object(), TutorialFinger);
}

}  // namespace VarnikTowerDefence
