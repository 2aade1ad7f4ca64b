#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "playtest/Bot.h"
#include "playtest/Command.h"

namespace Playtest {
namespace {

using namespace Engine;

Vec2 AnyPoint(Random& dice) {
    return {dice.Range(0.f, static_cast<float>(Screen::Width())),
            dice.Range(0.f, static_cast<float>(Screen::Height()))};
}

// Aimed taps get much deeper into the screens than blind ones.
Vec2 AnyText(Random& dice) {
    const auto texts = Interface::Texts();
    return texts.empty() ? AnyPoint(dice) : texts[dice.Range(0, static_cast<int>(texts.size()))].OnScreen.Centre();
}

// Taps one of the buttons in reach whose names begin so.
void TapAnyButton(Driver& driver, std::string_view prefix = "") {
    auto objects = Scene::FindAllWithTag("");
    std::erase_if(objects,
                  [&](GameObject* object) { return !object->Get<Button>() || !object->Name.starts_with(prefix); });
    for (int left = static_cast<int>(objects.size()); left > 0; --left) {
        std::swap(objects[driver.Dice.Range(0, left)], objects[left - 1]);
        if (const auto point = Driver::Reach(objects[left - 1])) return driver.Tap(*point);
    }
}

void DoAnything(Driver& driver) {
    Random& dice = driver.Dice;
    const int percent = dice.Range(0, 100);
    const Vec2 point = dice.Value() < 0.5f ? AnyText(dice) : AnyPoint(dice);
    if (percent < 25) {
        TapAnyButton(driver);
    } else if (percent < 55) {
        for (int taps = dice.Range(1, 3); taps > 0; --taps) driver.Tap(point);
    } else if (percent < 62) {
        TapAnyButton(driver, "Close");
    } else if (percent < 68) {
        driver.Press(point);
        driver.Wait(dice.Range(0.2f, 1.5f));
        driver.Release();
    } else if (percent < 90) {
        driver.Swipe(point, AnyPoint(dice));
    } else if (percent < 99) {
        driver.Wait(dice.Range(0.f, 3.f));
    } else if (dice.Value() < 0.3f) {
        driver.Away(std::pow(10, dice.Range(0.f, 5.5f)));
    }
    driver.Wait(dice.Range(0.f, 0.3f));
}

// monkey S: random taps, holds, swipes and absences for S seconds of play.
const Command Monkey("monkey", [](Driver& driver, const Words& words) {
    const std::uint64_t end = Time::Frame() + std::llround(words.Number(0) / Driver::FrameSeconds);
    while (Time::Frame() < end) DoAnything(driver);
});

// win S: the bot gets out of whatever is open and passes a wave within S seconds.
const Command Win("win", [](Driver& driver, const Words& words) {
    const auto wave = [] { return VarnikTowerDefence::StageController::Instance->TotalLevel(); };
    const double end = driver.Seconds() + words.Number(0);
    for (Bot bot(driver); driver.Seconds() < end;) {
        const int before = wave();
        if (!VarnikTowerDefence::CoreGameController::Instance->IsGamePlaying()) TapAnyButton(driver, "Close");
        bot.TakeTurn();
        if (wave() > before) return;
    }
    throw Failure(fmt::format("stuck at wave {}", wave()));
});

}  // namespace
}  // namespace Playtest
