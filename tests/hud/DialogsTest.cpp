/*
 * Opens the app's shared dialogs over a button that fills the screen, and tells from that button's
 * count of taps whether a dialog lets touches through. The fixture loads a scene with the button
 * and the dialogs, and the tests then reach each dialog through its Instance. Since an instance is
 * used again for the next message, several tests open it twice to see that nothing of the earlier
 * one stays.
 */
#include "app/scenes/MainScene.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/InfoShower.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "support/SceneTest.h"
#include "theme/DrawOrder.h"

namespace {

using namespace VarnikTowerDefence;

// The dialogs over a button that covers the screen.
class Dialogs : public SceneTest {
protected:
    Dialogs() {
        LoadScene([this] {
            auto* hud = AddScreen<Component>("Hud", Theme::DrawOrder::Hud);
            // Bind fills mBehind, so the subscription below has to come after it.
            Tappable().Fill().Bind(mBehind).Object()->SetParent(&hud->Object());
            mBehind->OnClick.Subscribe(hud, [this] { ++mTapsBehind; });
            App::AddDialogs();
        });
        Step();
    }

    // Gives the dialog time to finish opening before its button is tapped.
    void TapOnceOpen(const Widget* widget) {
        Pass(0.4);
        Tap(widget);
    }

    static constexpr Vec2 Corner{20, 20};
    Handle<Button> mBehind;
    int mTapsBehind = 0;
};

TEST_F(Dialogs, TheToastStaysTwoSecondsAfterTheLastLineAndLetsTapsPass) {
    for (const char* line : {"First", "Second", "Third"}) {
        PrintScreenUI::Instance->Print(line);
        Pass(1);
    }
    // 1.8 seconds after the third line, and 3.8 after the first. A timer that was not restarted by
    // each line would have run out by now; 0.3 more brings it to 2.1.
    Pass(0.8);
    Tap(Corner);
    EXPECT_EQ(mTapsBehind, 1);
    EXPECT_TRUE(Shows("Third"));
    EXPECT_FALSE(Shows("Second"));
    Pass(0.3);
    EXPECT_FALSE(Shows("Third"));
}

TEST_F(Dialogs, AMessageBlocksTheScreenUntilEitherButtonClosesIt) {
    for (MessagePopup* popup :
         std::initializer_list<MessagePopup*>{ErrorPopup::Instance, ConfirmationPopup::Instance}) {
        for (const Button* button : {popup->OkButton, popup->CloseButton}) {
            // The fixture is shared by all four rounds, so the count starts afresh in each.
            mTapsBehind = 0;
            popup->Open("Old title", "Old text");
            // A second Open replaces the message instead of queueing it, so a single tap is enough
            // to close the popup.
            popup->Open("New title", "New text");
            Tap(Corner);
            EXPECT_TRUE(Shows("New title") && Shows("New text") && !Shows("Old"));
            TapOnceOpen(button);
            EXPECT_FALSE(Shows("New"));
            Tap(Corner);
            // The corner was tapped twice, and only the tap after closing may count.
            EXPECT_EQ(mTapsBehind, 1);
        }
    }
}

TEST_F(Dialogs, AQuestionIsAnsweredOnlyByItsButtons) {
    GlobalConfirmationUI& dialog = *GlobalConfirmationUI::Instance;
    std::vector<bool> answers;
    const auto ask = [&] { dialog.Open([&](bool yes) { answers.push_back(yes); }, {}, "Use it?", "Sure?", "Use", ""); };
    ask();
    TapOnceOpen(dialog.AcceptButton);
    ask();
    TapOnceOpen(dialog.CloseButton);
    ask();
    // Closed from code, the question gets no answer, which is why three questions leave two
    // answers.
    dialog.Close();
    // With no callback given, accepting must simply close the dialog.
    dialog.Open({}, {}, "Use it?", "Sure?", "Use", "");
    TapOnceOpen(dialog.AcceptButton);
    EXPECT_EQ(answers, (std::vector{true, false}));
    EXPECT_FALSE(Shows("Use it?"));
}

TEST_F(Dialogs, AnInfoButtonShowsItsTextsWithoutAnEarlierIcon) {
    InfoPopup& popup = *InfoPopup::Instance;
    popup.Open("icons/gem", "Gems", "They buy chests.");
    TapOnceOpen(popup.CloseButton);
    // The button behind now opens the same popup when tapped. No icon is given, so the gem of the
    // earlier message has to be cleared.
    mBehind->Object().Add<InfoShower>("Castle", "Guard its gold.");
    Tap(Corner);
    EXPECT_TRUE(Shows("Castle") && Shows("Guard its gold."));
    EXPECT_FALSE(popup.Icon->Picture);
}

}  // namespace
