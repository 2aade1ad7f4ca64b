#pragma once

#include <string>

namespace Platform {

enum class Bus { Master, Music, Sfx };

// Numbered voices that play one clip each. A clip is named by its file under sound/, without the ending.
class Audio {
public:
    static constexpr int VoiceCount = 32;

    virtual ~Audio() = default;
    virtual void Play(int voice, const std::string& clip, Bus bus, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    // Volumes above 1 are limited without distortion.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetBusDecibels(Bus bus, float decibels) = 0;
};

}  // namespace Platform
