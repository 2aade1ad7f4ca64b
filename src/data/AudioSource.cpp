/*
 * Passes a source's calls to the platform's audio under its voice number; enabling a source again
 * only permits the next Play and doesn't resume what was stopped.
 */
#include "data/AudioSource.h"

#include "platform/Registry.h"

namespace VarnikTowerDefence {

void AudioSource::Play() {
    if (!mEnabled || Clip.empty()) return;
    Platform::Get<Platform::Audio>().Play(mVoice, Clip, mBus, mBus == Platform::Bus::Music);
}

void AudioSource::SetVolume(float volume) {
    Platform::Get<Platform::Audio>().SetVolume(mVoice, volume);
}

void AudioSource::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (!enabled) Platform::Get<Platform::Audio>().Stop(mVoice);
}

}  // namespace VarnikTowerDefence
