#pragma once

#include <string>

#include "platform/Audio.h"

namespace VarnikTowerDefence {

// One voice of the platform's audio. Music loops. Disabling a source stops it, and a disabled one doesn't start.
class AudioSource {
public:
    AudioSource(int voice, Platform::Bus bus) : mVoice(voice), mBus(bus) {}

    void Play();
    void SetVolume(float volume);
    void SetEnabled(bool enabled);

    std::string Clip;

private:
    int mVoice;
    Platform::Bus mBus;
    bool mEnabled = true;
};

}  // namespace VarnikTowerDefence
