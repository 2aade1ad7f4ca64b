#pragma once

#include <map>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

// A platform with no window, sound, disk or network, for the simulator and the tests.
namespace Platform {

class ManualClock : public Clock {
public:
    // 2030-01-01 12:00 UTC.
    static constexpr Ticks DefaultDate = UnixEpochTicks + 1'893'499'200 * TicksPerSecond;

    double Seconds() const override { return Elapsed; }
    Ticks UtcNow() const override { return Date; }
    int UtcOffsetSeconds() const override { return Offset; }
    double SecondsSinceBoot() const override { return Booted + Elapsed; }
    std::string BootId() const override { return Boot; }
    void Advance(double seconds);

    double Elapsed = 0;
    // The boot clock where Elapsed began.
    double Booted = 0;
    std::string Boot = "headless";
    Ticks Date = DefaultDate;
    int Offset = 0;
};

class MemoryPreferences : public Preferences {
public:
    bool Has(const std::string& key) const override { return Values.contains(key); }
    std::string Get(const std::string& key) const override { return Has(key) ? Values.at(key) : ""; }
    void Set(const std::string& key, const std::string& value) override { Values[key] = value; }
    void Delete(const std::string& key) override { Values.erase(key); }
    void DeleteAll() override { Values.clear(); }
    bool Flush() override;

    std::map<std::string, std::string> Values;
    // What a crash would leave.
    std::map<std::string, std::string> Flushed;
    // As a full disk: every flush fails, and the changes wait for the next one.
    bool IsFull = false;
};

class SilentAudio : public Audio {
public:
    void Play(int, const std::string&, Bus, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetBusDecibels(Bus, float) override {}
};

class HeadlessDevice : public Device {
public:
    const Settings& UserSettings() const override { return Configured; }
    std::string Id() const override { return DeviceId; }
    std::string Model() const override { return "Headless"; }
    std::string AppVersion() const override { return "0"; }
    Reachability Network() const override { return Reach; }
    float DotsPerInch() const override { return 96; }
    std::size_t MemoryInUse() const override { return 0; }
    bool AllowsDeveloperPanel() const override { return true; }
    void SetFrameRate(int) override {}
    void KeepScreenAwake(bool) override {}
    void Vibrate() override {}
    bool OpenUrl(const std::string&) override { return false; }
    void Notify(const std::string& title, const std::string& message) override {
        Notified.push_back(title + ": " + message);
    }

    Settings Configured;
    std::vector<std::string> Notified;
    std::string DeviceId = "headless-device";
    Reachability Reach = Reachability::LocalNetwork;
};

struct Headless {
    ManualClock& Time;
    MemoryPreferences& Stored;
    HeadlessDevice& Facts;
};

// Installs fresh ones of the above. There is no Display, Fonts or Http: the scene layer does without the first two.
Headless InstallHeadless();

}  // namespace Platform
