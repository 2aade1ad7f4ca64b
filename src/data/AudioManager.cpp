#include "data/AudioManager.h"

#include "engine/data/Record.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"

namespace VarnikTowerDefence {

BOOST_DESCRIBE_STRUCT(AudioSettings, (), (MusicIsOn, SfxIsOn))

namespace {

using Platform::Bus;

constexpr int LowSourceCount = 14, HighSourceCount = 12;
static_assert(1 + LowSourceCount + HighSourceCount <= Platform::Audio::VoiceCount);
constexpr float OffDecibels = -80, SilenceDecibels = -144;
constexpr float FadePerSecond = 0.75f;
constexpr float SecondsPerLowClip = 0.1f;

void SetDecibels(Bus bus, float decibels) {
    Platform::Get<Platform::Audio>().SetBusDecibels(bus, decibels);
}

void Start(AudioSource& source, const std::string& clip, float volume) {
    source.Clip = clip;
    source.Play();
    source.SetVolume(volume);
}

}  // namespace

void AudioManager::Build() {
    int voice = 1;
    for (int i = 0; i < LowSourceCount; ++i) LowSfxAudioSources.emplace_back(voice++, Bus::Sfx);
    for (int i = 0; i < HighSourceCount; ++i) HighSfxAudioSources.emplace_back(voice++, Bus::Sfx);
}

void AudioManager::OnCreated() {
    Instance = this;
    SetIsEnabled(Activate);
    LoadSettings();
    Button::OnAnyClick.Subscribe(this, [this](Button&) { PlayButtonClickSfx(1); });
}

void AudioManager::OnStarted() {
    SkipBuildTowerSfx = false;
    SetMusicIsOn(IsMusOn());
    SetSfxIsOn(IsSfxOn());
    SetMute(false);
}

void AudioManager::OnFrame() {
    if (mClipTimer > SecondsPerLowClip) {
        mPlayingClipCount = std::max(mPlayingClipCount - 1, 0);
        mClipTimer = 0;
    }
    mClipTimer += Time::Delta();
}

void AudioManager::OnDestroyed() {
    MusicAudioSource.SetEnabled(false);
}

void AudioManager::SetIsEnabled(bool enabled) {
    mIsEnabled = enabled;
    MusicAudioSource.SetEnabled(enabled);
    EnableSfxSources(enabled);
}

void AudioManager::EnableSfxSources(bool enabled) {
    for (AudioSource& source : LowSfxAudioSources) source.SetEnabled(enabled);
    for (AudioSource& source : HighSfxAudioSources) source.SetEnabled(enabled);
}

void AudioManager::SetMusicIsOn(bool on) {
    SetDecibels(Bus::Music, on ? 0 : OffDecibels);
    mAudioSettings.MusicIsOn = on;
    if (mIsEnabled) {
        MusicAudioSource.SetEnabled(on);
        MusicAudioSource.Play();
    }
    SaveSettings();
}

void AudioManager::SetSfxIsOn(bool on) {
    SetDecibels(Bus::Sfx, on ? 0 : OffDecibels);
    mAudioSettings.SfxIsOn = on;
    if (mIsEnabled) EnableSfxSources(on);
    SaveSettings();
}

void AudioManager::SetMute(bool isMute) {
    SetDecibels(Bus::Master, isMute ? OffDecibels : 0);
}

void AudioManager::SetMusicVolume(float volume) {
    SetDecibels(Bus::Music, LinearToDecibel(volume));
}

void AudioManager::SetSfxVolume(float volume) {
    SetDecibels(Bus::Sfx, LinearToDecibel(volume));
}

float AudioManager::LinearToDecibel(float volume) {
    return volume > 0 ? 20 * std::log10(volume) : SilenceDecibels;
}

void AudioManager::PlayBackgroundMusic(BackgroundMusicType type) {
    if (!mIsEnabled || type == mCurrentBackgroundMusic || type == BackgroundMusicType::None) return;
    mCurrentBackgroundMusic = type;
    StartRoutine(FadeTo(type == BackgroundMusicType::Boss ? BossMusic : InGameMusic));
}

Routine AudioManager::FadeTo(Clip clip) {
    for (float faded = 0; faded < 1; faded += Time::Delta() * FadePerSecond) {
        MusicAudioSource.SetVolume(1 - faded);
        co_await EndOfFrame();
    }
    MusicAudioSource.Clip = clip;
    if (IsMusOn()) MusicAudioSource.Play();
    for (float risen = 0; risen < 1; risen += Time::Delta() * FadePerSecond) {
        MusicAudioSource.SetVolume(risen);
        co_await EndOfFrame();
    }
}

AudioSource& AudioManager::GetNextHighAudioSource() {
    mHighAudioIndex = (mHighAudioIndex + 1) % HighSfxAudioSources.size();
    return HighSfxAudioSources[mHighAudioIndex];
}

AudioSource& AudioManager::GetNextLowAudioSource() {
    mLowAudioIndex = (mLowAudioIndex + 1) % LowSfxAudioSources.size();
    return LowSfxAudioSources[mLowAudioIndex];
}

void AudioManager::PlayHighPriorityClip(const Clip& clip, float volume) {
    if (CanPlay(clip)) Start(GetNextHighAudioSource(), clip, volume);
}

void AudioManager::PlayLowPriorityClip(const Clip& clip, float volume) {
    if (!CanPlay(clip) || mPlayingClipCount > MaxClipCount) return;
    Start(GetNextLowAudioSource(), clip, volume);
    ++mPlayingClipCount;
}

const SoundBank::Clip& AudioManager::AnyOf(const Clips& clips) {
    return clips.at(SharedRandom().Range(0, static_cast<int>(clips.size())));
}

void AudioManager::PlayDeathSfx(const Clips& plain, const Clips& boss, bool isBoss, float volume) {
    if (isBoss)
        PlayHighPriorityClip(AnyOf(boss), volume * BossVolume);
    else
        PlayLowPriorityClip(AnyOf(plain), volume);
}

void AudioManager::PlayGoblinDeathSfx(bool isBoss, float volume) {
    PlayDeathSfx(GoblinDeathSfx, GoblinBossDeathSfx, isBoss, volume);
}

void AudioManager::PlayUndeadDeathSfx(bool isBoss, float volume) {
    PlayDeathSfx(UndeadDeathSfx, UndeadBossDeathSfx, isBoss, volume);
}

void AudioManager::PlayRobotDeathSfx(bool isBoss, float volume) {
    PlayDeathSfx(RobotDeathSfx, RobotBossDeathSfx, isBoss, volume);
}

void AudioManager::PlayBuildTowerSfx(TowerType type, float volume) {
    const Clip* byType[] = {&BuildArrowTowerSfx,     &BuildIceTowerSfx,      &BuildCannonTowerSfx,
                            &BuildElfTowerSfx,       &BuildCurseTowerSfx,    &BuildPoisonTowerSfx,
                            &BuildMusketeerTowerSfx, &BuildTeleportTowerSfx, &BuildRocketTowerSfx};
    const auto index = static_cast<std::size_t>(BaseTowerType(type));
    if (!SkipBuildTowerSfx && index < std::size(byType)) PlayHighPriorityClip(*byType[index], volume);
}

void AudioManager::PlayButtonClickSfx(float volume) {
    if (std::exchange(mClickFrame, Time::Frame()) != Time::Frame()) PlayHighPriorityClip(ButtonClickSfx, volume);
}

void AudioManager::PlayCardUpgradeSeqSfx(int seq, float volume) {
    if (seq >= 0 && seq < std::ssize(CardUpgradeSeqSfx)) PlayHighPriorityClip(CardUpgradeSeqSfx[seq], volume);
}

void AudioManager::LoadSettings() {
    const std::string text = Platform::Get<Platform::Preferences>().Get(AudioSettingsPref);
    if (text.empty()) return;
    if (const auto stored = Record::Read<AudioSettings>(text))
        mAudioSettings = *stored;
    else
        Log::Error("ERROR: Can't de-serialize json str, " + text);
}

void AudioManager::SaveSettings() const {
    auto& preferences = Platform::Get<Platform::Preferences>();
    preferences.Set(AudioSettingsPref, Record::Write(mAudioSettings));
    preferences.Flush();
}

}  // namespace VarnikTowerDefence
