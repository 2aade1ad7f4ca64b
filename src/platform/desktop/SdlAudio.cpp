/*
 * Plays effects and one piece of music through SDL_mixer, or falls back to silence when no device
 * opens. Open readies the device before it makes the object; TakeDevice and ReleaseDevice bracket
 * the time it is held, so that suspending can give it up. Music is remembered by voice, clip, loop
 * and position, which lets SetSuspended restart it, while effects are lost. Volumes reach the
 * mixer through ApplyVolume, and the mixer calls Limit on its audio thread for the finished mix.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Headless.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Platform {
namespace {

constexpr int SampleRate = 44100, BufferFrames = 1024;
// The mixer's volumes end at 1, so everything is mixed this many times quieter and raised again before the limiter.
constexpr float Headroom = 3;
constexpr float Ceiling = 0.95f;
// The share of the lost gain that comes back with each sample: about a tenth of a second in all.
constexpr float Recovery = 1e-4f;

std::string FileOf(const std::string& clip) {
    return Resources::Locate("sound/" + clip + ".ogg");
}

bool OpenDevice() {
    return Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
}

template <class Sound>
Sound* Checked(Sound* sound, const std::string& clip) {
    if (!sound) Log::Error("ERROR: can't read " + FileOf(clip));
    return sound;
}

}  // namespace

std::unique_ptr<Audio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (OpenDevice()) return std::make_unique<SdlAudio>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    return std::make_unique<SilentAudio>();
}

SdlAudio::SdlAudio() {
    mVolumes.fill(1);
    TakeDevice();
}

void SdlAudio::TakeDevice() {
    mHasDevice = true;
    Mix_AllocateChannels(VoiceCount);
    Mix_SetPostMix(&SdlAudio::Limit, this);
}

void SdlAudio::ReleaseDevice() {
    // A second call does nothing, as when the object is destroyed while suspended.
    if (!std::exchange(mHasDevice, false)) return;
    // The callback goes first, and the sounds are freed before the mixer closes.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(std::exchange(mMusic, nullptr));
    for (const auto& [name, effect] : std::exchange(mEffects, {})) Mix_FreeChunk(effect);
    Mix_CloseAudio();
}

SdlAudio::~SdlAudio() {
    ReleaseDevice();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Turns the whole mix down at a peak and slowly up again, so that waves keep their shape.
void SdlAudio::Limit(void* self, std::uint8_t* stream, int bytes) {
    float& gain = static_cast<SdlAudio*>(self)->mLimiterGain;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        sample *= Headroom;
        gain += (1 - gain) * Recovery;
        // Both channels share one gain. A sample of 0.5 has become 1.5 here, which pulls a gain of
        // 1 down to 0.95 / 1.5 = 0.633, and leaves at 0.95.
        if (std::abs(sample) * gain > Ceiling) gain = Ceiling / std::abs(sample);
        sample *= gain;
    }
}

void SdlAudio::Play(int voice, const std::string& clip, Bus bus, bool loop) {
    // Also forgets the music if this voice had it, so that an effect gets the Sfx bus.
    Stop(voice);
    if (bus == Bus::Music) {
        mMusicVoice = voice;
        mMusicClip = clip;
        mMusicLoops = loop;
        return StartMusic(0);
    }
    if (!mHasDevice) return;
    // A clip that can't be read is kept as null, so its error is logged once while the device is
    // held.
    if (!mEffects.contains(clip)) mEffects[clip] = Checked(Mix_LoadWAV(FileOf(clip).c_str()), clip);
    ApplyVolume(voice);
    if (mEffects[clip]) Mix_PlayChannel(voice, mEffects[clip], loop ? -1 : 0);
}

void SdlAudio::StartMusic(double fromSeconds) {
    mMusicSeconds = fromSeconds;
    if (!mHasDevice) return;
    Mix_FreeMusic(std::exchange(mMusic, Checked(Mix_LoadMUS(FileOf(mMusicClip).c_str()), mMusicClip)));
    ApplyVolume(mMusicVoice);
    // Here 1 means play once, where Mix_PlayChannel takes 0. The fade lasts 0 ms and serves only
    // to start at a position.
    if (mMusic) Mix_FadeInMusicPos(mMusic, mMusicLoops ? -1 : 1, 0, fromSeconds);
}

void SdlAudio::Stop(int voice) {
    if (mHasDevice) Mix_HaltChannel(voice);
    if (voice != mMusicVoice) return;
    if (mHasDevice) Mix_HaltMusic();
    mMusicVoice = -1;
}

void SdlAudio::SetVolume(int voice, float volume) {
    mVolumes.at(voice) = volume;
    ApplyVolume(voice);
}

void SdlAudio::SetBusDecibels(Bus bus, float decibels) {
    mBusGains[static_cast<int>(bus)] = std::pow(10.f, decibels / 20);
    for (int voice = 0; voice < VoiceCount; ++voice) ApplyVolume(voice);
}

void SdlAudio::SetSuspended(bool suspended) {
    // Returns when already in the wanted state. After a failed reopening mHasDevice stays false,
    // so the next call tries again.
    if (suspended != mHasDevice) return;
    if (suspended) {
        // Music that has ended loses its voice, so that it isn't started again on return.
        if (Mix_PlayingMusic() != 0)
            mMusicSeconds = std::max(Mix_GetMusicPosition(mMusic), 0.);
        else
            mMusicVoice = -1;
        return ReleaseDevice();
    }
    if (!OpenDevice()) return Log::Warning(std::string("The sound device is gone: ") + SDL_GetError());
    TakeDevice();
    if (mMusicVoice >= 0) StartMusic(mMusicSeconds);
}

void SdlAudio::ApplyVolume(int voice) {
    if (!mHasDevice) return;
    const Bus bus = voice == mMusicVoice ? Bus::Music : Bus::Sfx;
    const float gain = mVolumes.at(voice) * mBusGains[static_cast<int>(bus)] * mBusGains[static_cast<int>(Bus::Master)];
    // A gain of 1 gives 128 / 3, rounded to 43; from 3 upward it is the full 128.
    const auto volume = static_cast<int>(std::lround(std::clamp(gain / Headroom, 0.f, 1.f) * MIX_MAX_VOLUME));
    bus == Bus::Music ? Mix_VolumeMusic(volume) : Mix_Volume(voice, volume);
}

}  // namespace Platform
