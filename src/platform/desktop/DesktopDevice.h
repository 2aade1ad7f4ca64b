#pragma once

#include <vector>

#include "platform/desktop/Profile.h"

namespace Platform {

// Starts a program with those arguments, without a shell and without waiting for it.
bool Launch(std::vector<std::string> command);

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const Profile& profile) : mSettings(profile.ReadSettings()), mId(profile.DeviceId()) {}

    const Settings& UserSettings() const override { return mSettings; }
    std::string Id() const override { return mId; }
    std::string Model() const override;
    std::string AppVersion() const override;
    // The backend runs inside the game unless a server is set, so there is always something to reach.
    Reachability Network() const override { return Reachability::LocalNetwork; }
    float DotsPerInch() const override;
    std::size_t MemoryInUse() const override;
    bool AllowsDeveloperPanel() const override;

    void SetFrameRate(int framesPerSecond) override { mFrameRate = framesPerSecond; }
    int FrameRate() const { return mFrameRate; }
    void KeepScreenAwake(bool awake) override;
    // A desktop has nothing to shake.
    void Vibrate() override {}
    bool OpenUrl(const std::string& url) override;
    void Notify(const std::string& title, const std::string& message) override;

private:
    Settings mSettings;
    std::string mId;
    int mFrameRate = 60;
};

}  // namespace Platform
