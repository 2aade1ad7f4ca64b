#pragma once

#include "engine/Engine.h"

namespace Services {

// The question that a stand-in asks where the real service would show a screen of its own.
class StandInSheet : public Engine::Component {
public:
    struct Question {
        std::string Title;
        Engine::Sprite Picture;
        std::string Subject, Explanation, Confirm;
    };

    // The answer comes once, as a reply. A sheet that goes with its scene counts as cancelled.
    static void Ask(Question question, std::function<void(bool)> answer);

    StandInSheet(Question question, std::function<void(bool)> answer)
        : mQuestion(std::move(question)), mAnswer(std::move(answer)) {}
    void Build() override;
    void OnDestroyed() override;

private:
    Question mQuestion;
    std::function<void(bool)> mAnswer;
    bool mConfirmed = false;
};

}  // namespace Services
