/*
 * Shows a question with two buttons and answers it when the sheet is destroyed. Neither button
 * calls the answer itself: confirming sets a flag before closing, and OnDestroyed posts whatever
 * the flag says, so that closing in another way still gives an answer.
 */
#include "services/StandInSheet.h"

#include "platform/Replies.h"
#include "theme/Theme.h"

namespace Services {

using namespace Theme;

void StandInSheet::Ask(Question question, std::function<void(bool)> answer) {
    AddScreen<StandInSheet>("StandInSheet", DrawOrder::StandIns, std::move(question), std::move(answer));
}

void StandInSheet::Build() {
    Handle<Button> cancel, confirm;
    Add(Popup(Ribbon(mQuestion.Title, Tone::Neutral),
              Column(Icon(mQuestion.Picture, 120), CaptionParagraph(mQuestion.Subject, 34, Palette::Gold),
                     Paragraph(mQuestion.Explanation, 24),
                     Row(TextButton("Cancel", Tone::Danger).Bind(cancel), TextButton(mQuestion.Confirm).Bind(confirm))
                         .Gap(24))));
    cancel->OnClick.Subscribe(this, [this] { Object().Destroy(); });
    confirm->OnClick.Subscribe(this, [this] {
        mConfirmed = true;
        Object().Destroy();
    });
}

void StandInSheet::OnDestroyed() {
    // Both are copied, since the sheet may be gone when the reply runs.
    Platform::Replies::Post([answer = mAnswer, confirmed = mConfirmed] { answer(confirmed); });
}

}  // namespace Services
