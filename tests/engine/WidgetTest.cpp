/*
 * Builds small node trees on a canvas, touches them with simulated input and checks rectangles,
 * texts and counts of clicks. Handles filled by Bind give a test its widgets after the tree has
 * been handed to Show. Sizes are in canvas units, 720 across, while input and ScreenRect use the
 * pixels of a 1080 by 1920 screen, so one unit is 1.5 pixels.
 */
#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Node.h"
#include "support/SceneTest.h"

using namespace Engine;

namespace {

class Widgets : public SceneTest {
protected:
    // A canvas with a higher order lies above the others and takes their input.
    static Canvas* Show(const Node& node, int order = 0) {
        Canvas* canvas = Scene::Add<Canvas>("Canvas", order);
        node.Object()->SetParent(&canvas->Object());
        return canvas;
    }
    // The node's own object owns the subscription. At 200 by 100 units the button covers 300 by
    // 150 pixels.
    Node Counted() {
        const Node node = Tappable().Size(200, 100);
        node.Object()->Get<Button>()->OnClick.Subscribe(node.Object(), [this] { ++mClicks; });
        return node;
    }

    static constexpr Vec2 Middle{540, 960};
    int mClicks = 0;
};

}  // namespace

TEST_F(Widgets, ARowSharesItsSpareRoomAndClosesUpOverHiddenChildren) {
    Handle<Widget> fixed, thin, wide;
    Show(Row(Stack().Size(100).Bind(fixed), Stack().Grow().Bind(thin), Stack().Grow(2).Bind(wide))
             .Gap(10)
             .At(Align::Fill, Align::Start));
    // The 100 units are 150 pixels, and 1920 - 150 = 1770, as y grows upwards.
    EXPECT_EQ(fixed->ScreenRect().Min, (Vec2{0, 1770}));
    // Of 720 units the fixed child takes 100 and the two gaps 20. The other 600 are shared one to
    // two, as 200 and 400.
    EXPECT_NEAR(thin->Extent().X, 200, 0.01);
    EXPECT_NEAR(wide->Extent().X, 400, 0.01);
    EXPECT_NEAR(fixed->Object().Position().Y, 6.8 - 75 / PixelsPerWorldUnit, 0.001);
    // Hidden and destroyed children give up their gaps too, which leaves the last one the full
    // 720. No step is needed for the new layout.
    fixed->Object().Hide();
    thin->Object().Destroy();
    EXPECT_NEAR(wide->Extent().X, 720, 0.01);
}

TEST_F(Widgets, ALongTextWrapsInTheRoomThatItsNeighbourLeaves) {
    Handle<Label> label;
    Show(Row(Stack().Size(100), Text("aaaa bbbb cccc", {.Size = 20, .Wraps = true}).Bind(label)).Width(220));
    // The stack takes 100 of the 220. The label's width has to be settled before its height, which
    // depends on where the lines break.
    EXPECT_LE(label->Extent().X, 120);
    EXPECT_FLOAT_EQ(label->Extent().Y, 50);
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnAnUncoveredButton) {
    Handle<Button> button;
    Show(Counted().Bind(button));
    Press(Middle);
    Release({10, 10});
    Press({10, 10});
    Release(Middle);
    Canvas* modal = Show(Stack().Fill().Blocks(), 1);
    Tap(Middle);
    // The cover goes first, so that the next tap can fail for nothing but the button's own
    // setting.
    modal->SetEnabled(false);
    button->SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(mClicks, 0);

    button->SetInteractable(true);
    // Press and release arrive without a step between them and must still make one click.
    Input::Feed({Platform::InputEvent::Type::Press, Middle.X, Middle.Y});
    Input::Feed({Platform::InputEvent::Type::Release, Middle.X, Middle.Y});
    Step(2);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(Widgets, AHoldRepeatsUntilTheButtonIsHidden) {
    Handle<Button> button;
    Show(Counted().Bind(button));
    int holds = 0, releases = 0;
    button->OnHold.Subscribe(button, [&] { ++holds; });
    button->OnRelease.Subscribe(button, [&] { ++releases; });
    Press(Middle);
    Pass(0.65);
    // Hiding ends the hold and counts as the release, so letting go later adds neither a second
    // release nor a click.
    button->Object().Hide();
    Pass(1);
    Release(Middle);
    EXPECT_EQ(holds, 3);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(mClicks, 0);
}

TEST_F(Widgets, ADragScrollsInPlaceOfClickingAndFlingsToTheEnd) {
    Handle<ScrollView> view;
    Handle<Widget> last;
    Show(Scroll(Column(Counted(), Counted(), Counted(), Counted().Bind(last))).Size(200, 100).Bind(view));
    // The fourth button lies outside the view, which clips touches as well as drawing.
    EXPECT_EQ(Interface::HitTest(last->ScreenRect().Centre()), nullptr);
    Press(Middle);
    Drag(Middle + Vec2{0, 30});
    Drag(Middle + Vec2{0, 60});
    // 60 pixels are 40 units, with nothing lost to the distance that tells a drag from a click.
    EXPECT_FLOAT_EQ(view->Offset(), 40);
    Release(Middle + Vec2{0, 60});
    Pass(2);
    EXPECT_GT(view->Offset(), 100);
    EXPECT_EQ(mClicks, 0);
    view->SetOffset(view->OffsetOf(*last));
    // The position runs down to 0 at the end of the content.
    EXPECT_EQ(view->NormalizedPosition(), 0);
    Tap(last);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(Widgets, ARecyclingListKeepsOnlyTheRowsInView) {
    Handle<RecyclingList> list;
    Show(Node::Of<RecyclingList>(100.f, Template::Of<Label>("Row", "", TextStyle{})).Size(300, 250).Bind(list));
    list->FillRow.Subscribe(list,
                            [](GameObject& row, int index) { row.Get<Label>()->SetText(fmt::format("<{}>", index)); });
    list->SetCount(1000);
    list->ScrollTo(500);
    EXPECT_TRUE(Shows("<500>"));
    EXPECT_FALSE(Shows("<0>"));
    // ScrollTo brings the row to the middle of the view, which is also the middle of the screen.
    EXPECT_NEAR(list->RowAt(500)->AsWidget()->ScreenRect().Centre().Y, Middle.Y, 0.1);
    // A view of 250 can touch at most four rows of 100, whatever the count.
    EXPECT_LE(list->Object().GetAllInChildren<Label>().size(), 4U);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndASliderFollowsTheFinger) {
    Handle<Toggle> left, right;
    Handle<Slider> slider;
    Canvas* canvas = Show(Column(Node::Of<Toggle>().Size(80).Bind(left), Node::Of<Toggle>().Size(80).Bind(right),
                                 Node::Of<Slider>().Size(400, 40).Bind(slider)));
    auto* group = canvas->Object().Add<ToggleGroup>();
    group->Join(*left);
    group->Join(*right);
    Tap(left);
    Tap(right);
    // A tap on the toggle that is already on must not leave the group without one.
    Tap(right);
    EXPECT_FALSE(left->IsOn());
    EXPECT_TRUE(right->IsOn());
    Press(slider->ScreenRect().Centre());
    Drag(slider->ScreenRect().Centre() + Vec2{150, 0});
    // 150 pixels are 100 of the slider's 400 units, a quarter to the right of its middle.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}
