#pragma once

#include <functional>
#include <string>

namespace Platform {

struct VideoEvent {
    enum class Type {
        SdkInitialized,
        Loaded,
        LoadFailed,
        Expired,
        Shown,
        FailedToPlay,
        Rewarded,
        Closed,
        LeavingApplication,
        Clicked
    };

    Type Kind;
    std::string AdUnit;
    // The error, or the reward's label.
    std::string Detail = {};
    float Amount = 0;
};

// Videos that the player watches for a reward. A full view is Shown, Rewarded, Closed; a skipped one Shown, Closed.
// Events come in a later frame.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void Initialize(const std::string& adUnit, std::function<void(const VideoEvent&)> listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasVideo() const = 0;
    virtual void Request() = 0;
    virtual void Show() = 0;
};

}  // namespace Platform
