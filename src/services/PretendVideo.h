#pragma once

#include "platform/RewardedVideo.h"

namespace Services {

// Five seconds of a cartoon with a countdown and a skip button. Nothing is fetched, but like a real video it needs the
// network, and goes stale after an hour.
class PretendVideo : public Platform::RewardedVideo {
public:
    void Initialize(const std::string& adUnit, std::function<void(const Platform::VideoEvent&)> listener) override;
    bool IsInitialized() const override { return static_cast<bool>(mListener); }
    bool HasVideo() const override;
    void Request() override;
    void Show() override;

    void Raise(Platform::VideoEvent::Type kind, std::string detail = {}, float amount = 0) const;

private:
    std::string mAdUnit;
    std::function<void(const Platform::VideoEvent&)> mListener;
    bool mLoaded = false;
    double mLoadedAt = 0;
};

}  // namespace Services
