#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace Platform {

// Effects are kept in memory; the one voice on the music bus is streamed.
class SdlAudio : public Audio {
public:
    // A silent one if there is no sound device.
    static std::unique_ptr<Audio> Open();
    SdlAudio();
    ~SdlAudio() override;

    void Play(int voice, const std::string& clip, Bus bus, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetBusDecibels(Bus bus, float decibels) override;
    // Gives the device back meanwhile, as even silence keeps the processor awake. The music goes on where it was.
    void SetSuspended(bool suspended);

private:
    static void Limit(void* self, std::uint8_t* stream, int bytes);
    void TakeDevice();
    void ReleaseDevice();
    void StartMusic(double fromSeconds);
    void ApplyVolume(int voice);

    std::map<std::string, Mix_Chunk*> mEffects;
    _Mix_Music* mMusic = nullptr;
    int mMusicVoice = -1;
    std::string mMusicClip;
    double mMusicSeconds = 0;
    bool mMusicLoops = false, mHasDevice = false;
    std::array<float, VoiceCount> mVolumes{};
    std::array<float, 3> mBusGains{1, 1, 1};
    // Only the audio thread touches it.
    float mLimiterGain = 1;
};

}  // namespace Platform
