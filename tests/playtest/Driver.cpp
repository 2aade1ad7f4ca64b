/*
 * Runs the game frame by frame on a clock that moves only when the driver advances it, and feeds
 * it touches. Gestures and waits all come down to Step, while Find turns a target from the script
 * into a point that a finger could really press. Start puts wrappers around the game's services
 * before its first frame, so that scripts can make them fail. Restart replaces the whole process;
 * what must outlive that goes through the state file, which KeepState writes and the constructor
 * reads.
 */
#include "playtest/Driver.h"

#include <unistd.h>

#include "engine/draw/Painter.h"
#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Node.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/SdlWindow.h"
#include "playtest/FullDisk.h"
#include "playtest/LossyBackend.h"
#include "services/backend/Protocol.h"

namespace Playtest {
namespace {

using namespace Engine;
using Kind = Platform::InputEvent::Type;

constexpr const char* StateFile = "playtest.json";
// Virtual seconds, not real ones: a poll every 0.1 s is one every 6 frames.
constexpr double FindSeconds = 2, StartSeconds = 5, PollSeconds = 0.1;
// Pixels that a target may move in a frame and still count as at rest.
constexpr float RestingStep = 3;

// The virtual clock would outrun a real server, so each poll of a transfer waits for up to a real frame. The line
// also carries out Driver::LineFaults.
class PatientHttp : public Platform::CurlHttp {
public:
    explicit PatientHttp(const Platform::ManualClock& clock) : mClock(clock) {}

    std::unique_ptr<Platform::HttpTransfer> Send(const Platform::HttpRequest& request) override {
        auto transfer = std::make_unique<Transfer>(*this, request);
        // The last part of the path names the operation: a URL ending in /v1/load gives load.
        // Without a slash, rfind's npos + 1 wraps to 0 and the whole URL is taken.
        const std::string operation = request.Url.substr(request.Url.rfind('/') + 1);
        auto& faults = Driver::LineFaults;
        if (const auto fault = std::ranges::find(faults, operation, &Driver::LineFault::Operation);
            fault != faults.end()) {
            transfer->LosesAnswer = fault->LosesAnswer;
            transfer->Dropped = fault->Drops;
            transfer->LeavesAt = mClock.Elapsed + fault->HoldSeconds;
            // A fault serves one request. Two queued for the same operation hit its next two
            // requests, in the order they were added.
            faults.erase(fault);
        }
        return transfer;
    }

private:
    // Real stays null until the request leaves, and for good if it is dropped, so Error, Status
    // and Body look at Dropped before they touch it. A request whose answer is lost does reach the
    // server, and ends only when the real transfer has.
    struct Transfer : Platform::HttpTransfer {
        Transfer(PatientHttp& line, Platform::HttpRequest request) : Line(line), Request(std::move(request)) {}
        bool Poll() override {
            // The hold runs on the virtual clock. Without a fault LeavesAt is 0, and the request
            // leaves at the first poll.
            if (!Real && Line.mClock.Elapsed < LeavesAt) return false;
            if (Dropped) return true;
            if (!Real) Real = Line.CurlHttp::Send(Request);
            // Up to 16 tries a millisecond apart, about one frame at 60 a second.
            for (int milliseconds = 0; milliseconds < 16 && !Real->Poll(); ++milliseconds) usleep(1000);
            if (!Real->Poll()) return false;
            if (Driver::PrintsWire && !Printed) Print();
            return true;
        }
        void Print() {
            Printed = true;
            std::string ticket;
            for (const auto& [name, value] : Request.Headers)
                if (name == Services::Protocol::TicketHeader) ticket = value;
            // A body that isn't JSON is printed as a plain string, so the line as a whole stays
            // valid JSON.
            const auto parsed = [](const std::string& text) { return Json::Parse(text).value_or(Json(text)); };
            const Json wire = Json::Object()
                                  .Set("operation", Request.Url.substr(Request.Url.rfind('/') + 1))
                                  .Set("ticket", ticket)
                                  .Set("body", parsed(Request.Body))
                                  .Set("lost", LosesAnswer)
                                  .Set("answer", parsed(Real->Body()));
            fmt::print("wire {}\n", wire.Dump());
            // Output to a pipe is buffered in blocks; without the flush a waiting reader would see
            // the line late.
            std::fflush(stdout);
        }
        std::string Error() const override { return LosesAnswer || Dropped ? "Timeout was reached" : Real->Error(); }
        int Status() const override { return Dropped ? 0 : Real->Status(); }
        std::string Body() const override { return LosesAnswer || Dropped ? "" : Real->Body(); }

        PatientHttp& Line;
        Platform::HttpRequest Request;
        bool LosesAnswer = false, Dropped = false, Printed = false;
        double LeavesAt = 0;
        std::unique_ptr<HttpTransfer> Real;
    };

    const Platform::ManualClock& mClock;
};

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// An object counts as within itself; a null object is within nothing.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object != nullptr;
}

// Goes through all the ancestors, since a list may scroll inside another. A view that already
// shows the whole widget is left where it is.
void ScrollIntoView(Widget& widget) {
    for (GameObject* above = widget.Object().Parent(); above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (!view) continue;
        const Rect window = view->ScreenRect(), rect = widget.ScreenRect();
        if (!window.Contains(rect.Min) || !window.Contains(rect.Max))
            view->SetOffset(view->OffsetOf(widget, Align::Center));
    }
}

std::optional<Vec2> ReachWidget(Widget& widget) {
    const Canvas* canvas = widget.OwnCanvas();
    if (!canvas || !canvas->IsVisible()) return std::nullopt;
    // Scrolling moves the widget, so its centre is taken only afterwards.
    ScrollIntoView(widget);
    const Vec2 point = widget.ScreenRect().Centre();
    const Widget* hit = Interface::HitTest(point);
    const bool hitsOwnCanvas = hit && hit->OwnCanvas() == canvas;
    // A lesson's window is tapped for what lies behind it.
    if (widget.Object().Name == "TutorialTarget") return hitsOwnCanvas ? std::nullopt : std::optional(point);
    if (!hitsOwnCanvas) return std::nullopt;
    const Widget* target = Interface::PressTarget(point);
    if (const auto* button = dynamic_cast<const Button*>(target); button && !button->IsInteractable())
        return std::nullopt;
    // A press may be taken by an ancestor, as when a label stands on a button, or by a descendant,
    // such as a button in the middle of a panel. Either counts as reaching the widget; a sibling
    // lying over it doesn't.
    const GameObject* taker = &(target ? target : hit)->Object();
    return IsWithin(&widget.Object(), taker) || IsWithin(taker, &widget.Object()) ? std::optional(point) : std::nullopt;
}

// A text on a button goes before one that only stands there, and a whole text before a part of one.
std::optional<Vec2> LocateText(const std::string& text) {
    const auto shown = Interface::Texts();
    // The button pass is the outer one, so for "Play" a button that says "Play again" wins over a
    // bare label that says just "Play". A match that can't be reached is passed over for the next.
    for (const bool needsButton : {true, false}) {
        for (const bool whole : {true, false}) {
            for (const auto& label : shown) {
                if (whole ? label.Text != text : label.Text.find(text) == std::string::npos) continue;
                if (needsButton && !label.Object->GetInParents<Button>()) continue;
                if (const auto point = Driver::Reach(label.Object)) return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Driver::Driver(Options options)
    : Dice(options.Seed + options.FirstLine),
      mOptions(std::move(options)),
      mProfile({mOptions.Profile, mOptions.Profile}) {
    const Platform::Headless platform = Platform::InstallHeadless();
    mClock = &platform.Time;
    mDevice = &platform.Facts;
    mDevice->Configured = mProfile.ReadSettings();
    mDevice->DeviceId = mProfile.DeviceId();
    // A missing or broken state file becomes an empty Json, and each value below then falls back
    // to its default. The keys must match those in KeepState.
    const Json state = Json::Parse(Platform::Files::Read(mOptions.Profile / StateFile).value_or("")).value_or(Json());
    mClock->Date = state["date"].AsLong().value_or(mClock->Date);
    mClock->Booted = static_cast<double>(state["boot"].AsLong().value_or(0)) / Platform::TicksPerSecond;
    if (!state["bootId"].Text().empty()) mClock->Boot = state["bootId"].Text();
    Lead = state["lead"].AsLong().value_or(0);
    SetNetwork(state["network"].AsBool().value_or(true));
    Screen::SetHeadlessHeight(Platform::ScreenWidth * mOptions.Height / mOptions.Width);
    SharedRandom().Seed(mOptions.Seed);
}

Driver::~Driver() {
    // The game is destroyed while the display is still installed. Quit and KeepState aren't called
    // here; that is Close's part.
    mGame.reset();
    Platform::Uninstall<Platform::Display>();
}

void Driver::KeepState() const {
    const bool online = mDevice->Reach != Platform::Reachability::None;
    Platform::Files::WritePrivate(
        mOptions.Profile / StateFile,
        Json::Object()
            .Set("date", mClock->Date)
            .Set("boot",
                 static_cast<Platform::Ticks>(std::llround(mClock->SecondsSinceBoot() * Platform::TicksPerSecond)))
            .Set("bootId", mClock->Boot)
            .Set("lead", Lead)
            .Set("network", online)
            .Dump());
}

void Driver::Start() {
    if (mGame) return;
    mGame.emplace(mProfile);
    // The backend and the preferences are moved into their wrappers, which then take their places.
    // PatientHttp takes nothing over, being a CurlHttp itself. All three are in place before the
    // first Step.
    Platform::Install<Platform::Backend>(
        std::make_unique<LossyBackend>(std::move(Platform::gInstalled<Platform::Backend>)));
    Platform::Install<Platform::Preferences>(
        std::make_unique<FullDisk>(std::move(Platform::gInstalled<Platform::Preferences>)));
    Platform::Install<Platform::Http>(std::make_unique<PatientHttp>(*mClock));
    for (const double end = Seconds() + StartSeconds; Scene::CurrentName() != "main"; Step())
        if (Seconds() > end) throw Failure("the main scene doesn't load");
}

void Driver::Close() {
    if (mGame) mGame->Quit();
    mGame.reset();
    KeepState();
}

void Driver::Restart(double secondsLater, bool crash, bool reboot) {
    // A crash skips Quit, so the game gets no chance to save. Its destructor doesn't run either,
    // since execv replaces the process as it stands.
    if (!crash) Close();
    // The time away passes before KeepState writes the clock, so the new process wakes up that
    // much later.
    mClock->Advance(secondsLater);
    if (reboot) {
        // Another boot needs an id unlike the last, and a time since boot that starts again from
        // zero.
        mClock->Boot += "+";
        mClock->Booted = -mClock->Elapsed;
    }
    KeepState();
    std::vector<std::string> words = {"playtest",    mOptions.Script,
                                      "--profile",   mOptions.Profile,
                                      "--seed",      std::to_string(mOptions.Seed),
                                      "--screen",    fmt::format("{}x{}", mOptions.Width, mOptions.Height),
                                      "--from-line", std::to_string(Line + 1)};
    if (mOptions.OwnsProfile) words.emplace_back("--temporary");
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These point into the strings of words, which must not change or grow from here on. execv
    // needs the null at the end.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // execv throws away whatever stdio still holds in its buffers.
    std::fflush(nullptr);
    // Returns only if it failed, so the throw below needs no condition.
    execv("/proc/self/exe", arguments.data());
    throw Failure("can't start a new process");
}

void Driver::Step() {
    // The clock moves first, so that the frame already sees its own time.
    mClock->Advance(FrameSeconds);
    Scene::Step();
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.1 s is 6 frames, and 0.008 s is none.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the deadline, so even 0 seconds gives it one try.
    for (const double end = Seconds() + seconds; !done(); Wait(PollSeconds))
        if (Seconds() >= end) return false;
    return true;
}

// The time passes in one jump with no frames in between, as the scene is paused. The game must
// have been started.
void Driver::Away(double seconds, bool resume) {
    Scene::Pause();
    mClock->Advance(seconds);
    mGame->WhileMinimised();
    if (!resume) return;
    Scene::Resume();
    Step();
}

void Driver::SetNetwork(bool on) {
    mDevice->Reach = on ? Platform::Reachability::LocalNetwork : Platform::Reachability::None;
}

void Driver::SetWallClock(Platform::Ticks date) {
    // Works from the old date, so it must come before the assignment. Changes add up: an hour
    // forward and then an hour back leave Lead as it was.
    Lead += date - mClock->Date;
    mClock->Date = date;
    KeepState();
}

void Driver::Press(Vec2 point) {
    // Kept for Release, which is given no point of its own.
    mFinger = point;
    Input::Feed({Kind::Press, point.X, point.Y});
    Step();
}

void Driver::Drag(Vec2 point) {
    mFinger = point;
    Input::Feed({Kind::Move, point.X, point.Y});
    Step();
}

void Driver::Release() {
    Input::Feed({Kind::Release, mFinger.X, mFinger.Y});
    Step();
}

void Driver::Tap(Vec2 point) {
    // The finger is down for two frames and lifts in the third.
    Press(point);
    Step();
    Release();
}

void Driver::Swipe(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // The last move lands exactly on the end point: with 10 frames the finger passes 0.1, 0.2 and
    // so on up to 1 of the way.
    for (int frame = 1; frame <= frames; ++frame)
        Drag(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

std::optional<Vec2> Driver::Reach(GameObject* object) {
    if (!object || !object->IsActive()) return std::nullopt;
    std::optional<Vec2> point;
    if (Widget* widget = object->AsWidget()) {
        point = ReachWidget(*widget);
    } else if (Camera::Main()) {
        // Objects of the world lie behind the interface, so a widget at that point covers them.
        point = Camera::Main()->WorldToScreen(object->Position().XY());
        if (Interface::HitTest(*point)) return std::nullopt;
    }
    return point && Rect{{}, ScreenSize()}.Contains(*point) ? point : std::nullopt;
}

std::optional<Vec2> Driver::Locate(const std::string& target) {
    if (target.starts_with('"')) return LocateText(target.substr(1));
    if (target.starts_with('@')) {
        for (GameObject* object : Scene::FindAll(target.substr(1)))
            if (const auto point = Reach(object)) return point;
        return std::nullopt;
    }
    const std::size_t comma = target.find(',');
    const auto x = Json(target.substr(0, comma)).AsFloat(), y = Json(target.substr(comma + 1)).AsFloat();
    // Without a comma both halves are the whole target, and a lone 5 would parse twice; hence the
    // check for the comma itself. The script counts Y from the top, points from the bottom: 0.25
    // becomes 0.75 of the height.
    if (comma == std::string::npos || !x || !y) throw Failure("not a target: " + target);
    return Vec2{*x * ScreenSize().X, (1 - *y) * ScreenSize().Y};
}

Vec2 Driver::Find(const std::string& target) {
    std::optional<Vec2> point = Locate(target);
    // A plain X,Y doesn't move or appear, so there is nothing to wait for.
    if (!target.starts_with('"') && !target.starts_with('@')) return point.value_or(Vec2{});
    for (const double end = Seconds() + FindSeconds; Seconds() < end;) {
        Step();
        // At rest means found in two frames running, less than RestingStep apart. A target that is
        // still moving when the time is up is returned where it was last seen.
        const auto before = std::exchange(point, Locate(target));
        if (point && before && Distance(*point, *before) < RestingStep) break;
    }
    if (!point) throw Failure("it isn't there, or is covered or disabled");
    return *point;
}

bool Driver::Sees(std::string_view text) {
    return std::ranges::any_of(Interface::Texts(),
                               [text](const auto& shown) { return shown.Text.find(text) != std::string::npos; });
}

void Driver::PrintTexts() {
    for (auto& shown : Interface::Texts()) {
        std::ranges::replace(shown.Text, '\n', ' ');
        fmt::print("{}\n", shown.Text);
    }
}

int Driver::Draw() {
    // The window is opened by the first drawing, so a script that never draws needs no display.
    if (!Platform::Has<Platform::Display>())
        Platform::Install<Platform::Display>(std::make_unique<Platform::SdlWindow>(mOptions.Width, mOptions.Height));
    return DrawScene();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Makes sure that there is a window, and that it holds the present frame, before it is saved.
    Draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!dynamic_cast<Platform::SdlWindow&>(Platform::Get<Platform::Display>()).SaveScreenshot(file))
        throw Failure("can't write " + file.string());
}

}  // namespace Playtest
