#pragma once

#include <cstddef>
#include <string>

namespace Platform {

enum class Reachability { None, CarrierData, LocalNetwork };

// The player's optional settings file. With none of these set the game uses no network.
struct Settings {
    std::string BalanceServer, BackendServer, SupportSite, AdUnit;
};

class Device {
public:
    virtual ~Device() = default;
    virtual const Settings& UserSettings() const = 0;
    // A secret: it logs the player in, so it is never logged or shown.
    virtual std::string Id() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual Reachability Network() const = 0;
    virtual float DotsPerInch() const = 0;
    virtual std::size_t MemoryInUse() const = 0;
    // True in the sanitizer build and under the playtest driver, never in a release game.
    virtual bool AllowsDeveloperPanel() const = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void Vibrate() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // Shows a message outside the game's window, if the device can.
    virtual void Notify(const std::string& title, const std::string& message) = 0;
};

}  // namespace Platform
