/*
 * Plays the part of a rewarded video: Request marks a video as loaded, Show opens a screen that
 * counts down, and the listener hears of the steps as events. Service and screen both report
 * through Raise, which posts an event instead of calling the listener on the spot. Initialize must
 * come first, since it sets the listener that the events go to.
 */
#include "services/PretendVideo.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Registry.h"
#include "platform/Replies.h"
#include "theme/Theme.h"

namespace Services {
namespace {

using namespace Theme;
using Kind = Platform::VideoEvent::Type;

constexpr float VideoSeconds = 5;
constexpr double FreshSeconds = 3600;

bool IsOnline() {
    return Platform::Get<Platform::Device>().Network() != Platform::Reachability::None;
}

class VideoScreen : public Component {
public:
    explicit VideoScreen(const PretendVideo* service) : mService(service) {}

    void Build() override {
        Handle<Button> skip, picture;
        const Node film = Picture("splash/picture").Edit<Image>([](Image& image) { image.Fits = Image::Fit::Cover; });
        Add(PageGround().Add(
            Column(Title("Pretend Video", 56),
                   Panel(Tone::Dark)
                       .Add(Tappable(Breathes(film.Fill().Margin(-30))).Size(600, 560).Clipped().Bind(picture)),
                   Row(Icon("icons/video", 56),
                       ProgressBar(mBar, Tone::Gold, 40).Grow().Add(Caption("", 24).Bind(mCountdown)))
                       .Gap(12)
                       .FillX(),
                   CaptionParagraph(
                       "This stands in for a rewarded video. Nothing is advertised, and nothing leaves your machine."),
                   TextButton("Skip", Tone::Neutral).Bind(skip))
                .Gap(24)
                .Width(632)));
        skip->OnClick.Subscribe(this, [this] { Object().Destroy(); });
        picture->OnClick.Subscribe(this, [this] { mService->Raise(Kind::Clicked); });
    }

    // After 1.5 seconds the bar is at 0.3 and the caption says 4, the 3.5 that are left rounded
    // up. Rewarded is raised before Destroy, so that it is posted ahead of Closed.
    void OnFrame() override {
        mPlayed += Time::RealDelta();
        mBar->FillAmount = mPlayed / VideoSeconds;
        mCountdown->SetText(fmt::format("Reward in {}", std::ceil(VideoSeconds - mPlayed)));
        if (mPlayed < VideoSeconds) return;
        mService->Raise(Kind::Rewarded, "reward", 1);
        Object().Destroy();
    }

    void OnAppPaused(bool paused) override {
        if (paused) mService->Raise(Kind::LeavingApplication);
    }

    // Skipping ends here too, with no Rewarded before it, so Closed alone doesn't mean that a
    // reward is due.
    void OnDestroyed() override { mService->Raise(Kind::Closed); }

private:
    const PretendVideo* mService;
    Handle<Image> mBar;
    Handle<Label> mCountdown;
    float mPlayed = 0;
};

}  // namespace

// The listener and the ad unit are copied into the posted call, so later changes to the members
// don't reach it.
void PretendVideo::Raise(Kind kind, std::string detail, float amount) const {
    Platform::Replies::Post([listener = mListener, event = Platform::VideoEvent{kind, mAdUnit, std::move(detail),
                                                                                amount}] { listener(event); });
}

void PretendVideo::Initialize(const std::string& adUnit, std::function<void(const Platform::VideoEvent&)> listener) {
    mAdUnit = adUnit;
    mListener = std::move(listener);
    Raise(Kind::SdkInitialized);
}

bool PretendVideo::HasVideo() const {
    // Being offline hides a loaded video without discarding it: back online within the hour, it
    // can be shown after all.
    return mLoaded && IsOnline() && Time::RealNow() < mLoadedAt + FreshSeconds;
}

void PretendVideo::Request() {
    if (!IsOnline()) return Raise(Kind::LoadFailed, "no connection");
    // The network was checked just above, so a loaded video that HasVideo refuses here has gone
    // stale.
    if (mLoaded && !HasVideo()) Raise(Kind::Expired);
    mLoaded = true;
    mLoadedAt = Time::RealNow();
    Raise(Kind::Loaded);
}

void PretendVideo::Show() {
    if (!HasVideo()) return Raise(Kind::FailedToPlay, "no video is loaded");
    // One load is good for one showing; the next needs another Request.
    mLoaded = false;
    Raise(Kind::Shown);
    AddScreen<VideoScreen>("PretendVideo", DrawOrder::StandIns, this);
}

}  // namespace Services
