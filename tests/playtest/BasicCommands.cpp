// A target T is a "visible text", an @ObjectName, or X,Y as fractions of the screen from its top left.
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/scene/Input.h"
#include "playtest/Command.h"
#include "playtest/FullDisk.h"
#include "playtest/LossyBackend.h"

namespace Playtest {
namespace {

using enum Command::Needs;

// wait S
const Command Wait("wait", [](Driver& driver, const Words& words) { driver.Wait(words.Number(0)); });

// tap T [TIMES]: further taps follow at once on the same point, as an impatient finger's do.
const Command Tap("tap", [](Driver& driver, const Words& words) {
    const Vec2 point = driver.Find(words.Raw(0));
    for (int tap = 0; tap < words.Number(1, 1); ++tap) driver.Tap(point);
});

// tap? T: only if it is there.
const Command TapIfThere("tap?", [](Driver& driver, const Words& words) {
    if (!Driver::Locate(words.Raw(0))) return;
    driver.Tap(driver.Find(words.Raw(0)));
    Driver::Tapped.emplace_back(words.Raw(0));
});

// hold T S; or press T, other lines, release.
const Command Hold("hold", [](Driver& driver, const Words& words) {
    driver.Press(driver.Find(words.Raw(0)));
    driver.Wait(words.Number(1));
    driver.Release();
});
const Command Press("press", [](Driver& driver, const Words& words) { driver.Press(driver.Find(words.Raw(0))); });
const Command Release("release", [](Driver& driver, const Words&) { driver.Release(); });

// swipe T T
const Command Swipe("swipe", [](Driver& driver, const Words& words) {
    const Vec2 from = driver.Find(words.Raw(0));
    driver.Swipe(from, driver.Find(words.Raw(1)));
});

// pop @ObjectName: swipes to and fro across it until it has gone.
const Command Pop("pop", [](Driver& driver, const Words& words) {
    for (int swipes = 0; const auto point = Driver::Locate(words.Raw(0)); ++swipes) {
        if (swipes > 40) throw Failure("it is still there");
        driver.Swipe(*point - Vec2{140, -40}, *point + Vec2{140, 80});
    }
});

// key F1, or one character.
const Command Key("key", [](Driver& driver, const Words& words) {
    const auto code = words.Raw(0) == "F1" ? Engine::Key::F1 : static_cast<Engine::Key>(words.Raw(0).at(0));
    for (const auto kind : {Platform::InputEvent::Type::KeyDown, Platform::InputEvent::Type::KeyUp}) {
        Engine::Input::Feed({.Kind = kind, .Code = code});
        driver.Step();
    }
});

// see "text" [S], gone "text" [S]. With @ObjectName in place of the text: a finger can (can't) reach it.
void Expect(Driver& driver, const Words& words, bool there) {
    const bool named = words.Raw(0).starts_with('@');
    const auto holds = [&] {
        return (named ? Driver::Locate(words.Raw(0)).has_value() : Driver::Sees(words.Text(0))) == there;
    };
    if (!driver.WaitUntil(holds, words.Number(1, 0))) throw Failure(there ? "it isn't shown" : "it is still shown");
}
const Command See("see", [](Driver& driver, const Words& words) { Expect(driver, words, true); });
const Command Gone("gone", [](Driver& driver, const Words& words) { Expect(driver, words, false); });

const Command Texts("texts", [](Driver&, const Words&) { Driver::PrintTexts(); });
// shot FILE.png
const Command Shot("shot", [](Driver& driver, const Words& words) { driver.Shot(words.Text(0)); });
// away S [restart|crash]: minimised for S seconds; then back, or, still minimised, closed or killed. The game starts
// again at the next line that needs it.
const Command Away("away", [](Driver& driver, const Words& words) {
    const bool back = words.Count() < 2;
    driver.Away(words.Number(0), back);
    if (!back) driver.Restart(0, words.Raw(1) == "crash");
});
// restart [S], crash [S]. The game starts again at the next line that needs it.
const Command Restart("restart", [](Driver& driver, const Words& words) { driver.Restart(words.Number(0, 0), false); });
const Command Crash("crash", [](Driver& driver, const Words& words) { driver.Restart(words.Number(0, 0), true); });
// saved [S]: waits until the game next writes its save to the disk, for at most S seconds (60 if not given). If none
// has come, it prints `saved none`, for a program that reads the output.
const Command Saved("saved", [](Driver& driver, const Words& words) {
    const int before = FullDisk::SavesStored;
    if (driver.WaitUntil([before] { return FullDisk::SavesStored != before; }, words.Number(0, 60))) return;
    fmt::print("saved none\n");
    std::fflush(stdout);
});
// reboot [S]: the machine shuts down, which closes the game as a quit, stays off for S seconds and starts again, with
// another boot id and its clock since switching on from 0. The game starts again at the next line that needs it.
const Command Reboot("reboot",
                     [](Driver& driver, const Words& words) { driver.Restart(words.Number(0, 0), false, true); });

// mark FILE, await FILE [S]: a run of another device, beside this one, goes on once this one has come so far. await
// plays on in real time until the file is there, for up to S seconds (30).
const Command Mark(
    "mark", [](Driver&, const Words& words) { std::ofstream(words.Text(0)).flush(); }, Nothing);
const Command Await("await", [](Driver& driver, const Words& words) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(words.Number(1, 30));
    while (!std::filesystem::exists(words.Text(0))) {
        if (std::chrono::steady_clock::now() > end) throw Failure("it isn't there");
        driver.Step();
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FrameSeconds));
    }
});

// network on, network off, network lossy, network breaking: the backend carries requests out, and every answer is lost
// until the game stops; or the next answer is lost, and then the network is off. network loses|drops|holds REQUEST...:
// only the answers to those requests are lost, or the requests never reach the backend, or their answers wait for the
// next network line, such as `network drops ConfirmPurchase`. The backend client has taken the answer to a login or a
// link before it is lost or held here, and is in that account while the game is not; `line` loses them before it.
const Command Network(
    "network",
    [](Driver& driver, const Words& words) {
        const std::string& state = words.Raw(0);
        const std::map<std::string, std::set<std::string>*> chosen = {
            {"loses", &LossyBackend::Loses}, {"drops", &LossyBackend::Drops}, {"holds", &LossyBackend::Holds}};
        if (state != "on" && state != "off" && state != "lossy" && state != "breaking" && !chosen.contains(state))
            throw Failure("on, off, lossy, breaking, loses, drops or holds");
        driver.SetNetwork(state != "off");
        LossyBackend::LosesAnswers = state == "lossy" || state == "breaking";
        LossyBackend::Breaks = state == "breaking";
        for (const auto& [name, requests] : chosen) requests->clear();
        for (std::size_t index = 1; chosen.contains(state) && index < words.Count(); ++index)
            chosen.at(state)->insert(words.Raw(index));
    },
    Nothing);

// disk full, disk fine: the profile's preferences refuse every write until the game stops, or take them again.
const Command Disk(
    "disk",
    [](Driver&, const Words& words) {
        if (words.Raw(0) != "full" && words.Raw(0) != "fine") throw Failure("full or fine");
        FullDisk::IsFull = words.Raw(0) == "full";
    },
    Nothing);

// clock ahead S, clock back S, clock at YEAR, clock right: the wall clock alone moves, by S seconds or to the first
// moment of that year (UTC), or is put right again, with the game running or closed. The game's seconds go on as
// before, and the virtual date goes on from the wall clock.
const Command Clock(
    "clock",
    [](Driver& driver, const Words& words) {
        using Platform::TicksPerSecond;
        const std::string& move = words.Raw(0);
        const auto seconds = [&] { return static_cast<Platform::Ticks>(words.Number(1) * TicksPerSecond); };
        if (move == "ahead") {
            driver.SetWallClock(driver.WallClock() + seconds());
        } else if (move == "back") {
            driver.SetWallClock(driver.WallClock() - seconds());
        } else if (move == "at") {
            const auto year = std::chrono::year(static_cast<int>(words.Number(1)));
            const auto days = std::chrono::sys_days(year / std::chrono::January / 1).time_since_epoch().count();
            driver.SetWallClock(Platform::UnixEpochTicks + days * 86'400 * TicksPerSecond);
        } else if (move == "right") {
            driver.SetWallClock(driver.WallClock() - driver.Lead);
        } else {
            throw Failure("ahead, back, at or right");
        }
    },
    Nothing);

}  // namespace
}  // namespace Playtest
