#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The toast's one line.
class ScreenMessage : public Component {
public:
    void Activate(const std::string& message);
    void Deactivate();

    bool IsActive = false;
    Handle<Label> messageText;
};

// The toast: a line that is shown for two seconds.
class PrintScreenUI : public Component {
public:
    static inline Handle<PrintScreenUI> Instance;

    void Print(const std::string& message);
    void DisablePrint() { CurrentScreenMessage->Deactivate(); }

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    Handle<ScreenMessage> CurrentScreenMessage;
};

}  // namespace VarnikTowerDefence
