#pragma once

#include "data/Game.h"

// Asks a question: the callback gets true for the accept button, and false for the close button.
class GlobalConfirmationUI : public Engine::Component {
public:
    static inline Engine::Handle<GlobalConfirmationUI> Instance;

    void Open(std::function<void(bool)> method, Engine::Sprite icon, const std::string& title, const std::string& info,
              const std::string& buttonAccept, const std::string& titleInfo);
    void Accept() { Answer(true); }
    void Reject() { Answer(false); }
    // Gives no answer.
    void Close() { CanvasParent->Hide(); }

    void Build() override;
    void OnCreated() override;

    Engine::Handle<Engine::GameObject> CanvasParent;
    Engine::Handle<Engine::Label> TitleText, TitleInfoText, InfoText, AcceptButtonText;
    Engine::Handle<Engine::Button> AcceptButton, CloseButton;
    Engine::Handle<Engine::Image> Icon;
    std::function<void(bool)> Method;

private:
    void Answer(bool accepted);
};
