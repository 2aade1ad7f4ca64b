#pragma once

#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "platform/Headless.h"

namespace Playtest {

using Engine::Vec2;

// A line of the script can't be carried out.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path Script, Profile;
    int Seed = 1, Width = 1080, Height = 1920;
    // A restart hands these on to the new process.
    int FirstLine = 1;
    bool OwnsProfile = false;
};

// The real game on a virtual clock, with a finger. Points are screen pixels from the bottom left.
class Driver {
public:
    static constexpr double FrameSeconds = 1. / 60;

    explicit Driver(Options options);
    ~Driver();

    const Options& Given() const { return mOptions; }
    // Starts the game, unless it runs, and waits for the main scene.
    void Start();
    bool IsStarted() const { return mGame.has_value(); }
    // Closes the game as a player would.
    void Close();
    // Goes on with the script's next line in a new process; with `reboot`, on another switching-on of the machine.
    [[noreturn]] void Restart(double secondsLater, bool crash, bool reboot = false);

    void Step();
    void Wait(double seconds);
    // Tests now, and then a few times a second.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    double Seconds() const { return mClock->Elapsed; }
    // Minimised for that long; with `resume` false it stays minimised, for a restart or crash to follow.
    void Away(double seconds, bool resume = true);
    void SetNetwork(bool on);
    // Sets the wall clock to that date and leaves the game's own seconds alone, as a player who sets the system clock
    // does, with the game running or closed.
    void SetWallClock(Platform::Ticks date);
    Platform::Ticks WallClock() const { return mClock->Date; }

    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Swipe(Vec2 from, Vec2 to, int frames = 10);

    // Where a finger reaches a "text", an @ObjectName or X,Y now, after scrolling it into view.
    static std::optional<Vec2> Locate(const std::string& target);
    // Where a finger reaches the object now: none if it is hidden, covered, off the screen or a disabled button.
    static std::optional<Vec2> Reach(Engine::GameObject* object);
    // Waits a moment for the target to appear and come to rest. Throws Failure if it doesn't.
    Vec2 Find(const std::string& target);
    static bool Sees(std::string_view text);
    static void PrintTexts();
    // Returns the number of batches drawn.
    int Draw();
    void Shot(const std::filesystem::path& file);

    // What the line to a backend server does to the next request of an operation, once: it loses the answer, holds
    // the request back for a while before it leaves, or drops it, so that it times out without reaching the server.
    // Faults last until the process ends.
    struct LineFault {
        std::string Operation;
        bool LosesAnswer = false;
        double HoldSeconds = 0;
        bool Drops = false;
    };
    static inline std::vector<LineFault> LineFaults;
    // Each answer from a backend server, or its loss, is printed for a program that reads the output.
    static inline bool PrintsWire = false;
    // The targets that `tap?` found and tapped since the last `facts` line, which tells them.
    static inline std::vector<std::string> Tapped;

    int Line = 0;
    // How far the wall clock runs ahead of the true date (behind, if below 0), as a player who sets the system clock
    // makes it. It lasts across runs in the profile, like the date.
    Platform::Ticks Lead = 0;
    // For the driver's own choices, apart from the game's.
    Engine::Random Dice;

private:
    void KeepState() const;

    Options mOptions;
    Platform::Profile mProfile;
    Platform::ManualClock* mClock;
    Platform::HeadlessDevice* mDevice;
    std::optional<App::Application> mGame;
    Vec2 mFinger;
};

}  // namespace Playtest
