/*
 * Sends the game's sounds to one of two pools of sources and keeps the state that decides whether
 * they may be heard. The one-line players take a clip inherited from SoundBank, draw one through
 * AnyOf where the field is a list, and pass it with its volume to PlayLowPriorityClip or
 * PlayHighPriorityClip. CanPlay joins the manager's own switch, the player's effects switch and
 * the clip's name into one answer. Music stays apart from both pools, on a source and a bus of its
 * own.
 */
#pragma once

#include "data/AudioSource.h"
#include "data/Game.h"
#include "data/SoundBank.h"

namespace VarnikTowerDefence {

// None is also the starting value of mCurrentBackgroundMusic, so "no tune yet" needs no flag of
// its own.
enum class BackgroundMusicType { None, InGame, Boss };

struct AudioSettings {
    // Both start as true, so the sound is on until stored settings say otherwise.
    bool MusicIsOn = true, SfxIsOn = true;
};

// Plays the music and the effects, and keeps the player's two sound switches. The battle's many small noises share a
// throttled pool of sources, so that they never drown or cut short the ones that answer the player.
class AudioManager : public Component, public SoundBank {
public:
    static constexpr const char* AudioSettingsPref = "AudioSettings";
    static constexpr float BossVolume = 3;
    static constexpr int MaxClipCount = 4;

    // Being inline, it needs no definition in a source file, and every includer shares the same
    // handle.
    static inline Handle<AudioManager> Instance;

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // Independent of the player's two switches: IsMusOn and IsSfxOn read the settings alone, so
    // they can be true while this is false.
    bool IsEnabled() const { return mIsEnabled; }
    void SetIsEnabled(bool enabled);
    bool IsMusOn() const { return mAudioSettings.MusicIsOn; }
    bool IsSfxOn() const { return mAudioSettings.SfxIsOn; }
    void SetMusicIsOn(bool on);
    void SetSfxIsOn(bool on);
    void SetMute(bool isMute);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    static float LinearToDecibel(float volume);

    // Fades the current tune out and the new one in.
    void PlayBackgroundMusic(BackgroundMusicType type);

    void PlayHighPriorityClip(const Clip& clip, float volume);
    void PlayLowPriorityClip(const Clip& clip, float volume);
    AudioSource& GetNextHighAudioSource();
    AudioSource& GetNextLowAudioSource();

    // SoundBank has a build clip for each of the nine plain towers and none for a golden one.
    // BaseTowerType gives the plain type, golden_ice to ice for example.
    void PlayBuildTowerSfx(TowerType type, float volume);
    // The list behind it holds five clips at indices 0 to 4, whose names end in 1 to 5, so a sixth
    // step has no clip of its own.
    void PlayCardUpgradeSeqSfx(int seq, float volume);
    void PlayGoblinDeathSfx(bool isBoss, float volume);
    void PlayUndeadDeathSfx(bool isBoss, float volume);
    void PlayRobotDeathSfx(bool isBoss, float volume);
    // From here to PlayCollectGoldSfx everything goes to the throttled pool, so a sound belongs in
    // this group only if it may be dropped without misleading the player.
    void PlayGoblinStealSfx(float volume) { PlayLowPriorityClip(AnyOf(GoblinStealSfx), volume); }
    void PlayUndeadStealSfx(float volume) { PlayLowPriorityClip(AnyOf(UndeadStealSfx), volume); }
    void PlayRobotStealSfx(float volume) { PlayLowPriorityClip(AnyOf(RobotStealSfx), volume); }
    void PlayShootArrowSfx(float volume) { PlayLowPriorityClip(AnyOf(ArrowShootSfx), volume); }
    void PlayCannonShootSfx(float volume) { PlayLowPriorityClip(CannonFireSfx, volume); }
    void PlaySwipeHitSfx(float volume) { PlayLowPriorityClip(AnyOf(SwipeHitsSfx), volume); }
    void PlayArrowHitSfx(float volume) { PlayLowPriorityClip(AnyOf(ArrowHitSfx), volume); }
    void PlayShootIceSfx(float volume) { PlayLowPriorityClip(AnyOf(ShootIceSfx), volume); }
    void PlayShootElfSfx(float volume) { PlayLowPriorityClip(AnyOf(ShootElfSfx), volume); }
    void PlayShootMusketeerSfx(float volume) { PlayLowPriorityClip(AnyOf(ShootMusketeerSfx), volume); }
    void PlayCannonHitSfx(float volume) { PlayLowPriorityClip(CannonHitSfx, volume); }
    void PlayRocketFireSfx(float volume) { PlayLowPriorityClip(RocketFireSfx, volume); }
    void PlayRocketHitSfx(float volume) { PlayLowPriorityClip(RocketHitSfx, volume); }
    void PlayPoisonFireSfx(float volume) { PlayLowPriorityClip(PoisonFireSfx, volume); }
    void PlayPoisonHitSfx(float volume) { PlayLowPriorityClip(PoisonHitSfx, volume); }
    void PlayCurseFireSfx(float volume) { PlayLowPriorityClip(CurseFireSfx, volume); }
    void PlayCurseHitSfx(float volume) { PlayLowPriorityClip(CurseHitSfx, volume); }
    void PlayTeleportFireSfx(float volume) { PlayLowPriorityClip(TeleportFireSfx, volume); }
    void PlayTeleportHitSfx(float volume) { PlayLowPriorityClip(TeleportHitSfx, volume); }
    void PlayMinePlantedSfx(float volume) { PlayLowPriorityClip(MinePlantedSfx, volume); }
    void PlayMineExplodeSfx(float volume) { PlayLowPriorityClip(MineExplodeSfx, volume); }
    void PlayBalloonPopSfx(float volume) { PlayLowPriorityClip(AnyOf(BalloonPopSfx), volume); }
    void PlayDropGoldSfx(float volume) { PlayLowPriorityClip(AnyOf(DropGoldSfx), volume); }
    void PlayCollectGoldSfx(float volume) { PlayLowPriorityClip(AnyOf(CollectGoldSfx), volume); }

    // The players from here on use the high pool. Orbs, copper, gems and chests are among them,
    // while picking up gold is in the low group above.
    void PlayUnlockPointSfx(float volume) { PlayHighPriorityClip(UnlockPointSfx, volume); }
    void PlayOpenBuildPopupSfx(float volume) { PlayHighPriorityClip(OpenBuildPopupSfx, volume); }
    void PlayPrestigeSfx(float volume) { PlayHighPriorityClip(PrestigeSfx, volume); }
    // Every button plays it; a screen that asks for it again in the same frame adds nothing.
    void PlayButtonClickSfx(float volume);
    void PlayWaveEndSfx(float volume) { PlayHighPriorityClip(WaveEndSfx, volume); }
    void PlayWaveStartSfx(float volume) { PlayHighPriorityClip(WaveStartSfx, volume); }
    void PlayDropChestSfx(float volume) { PlayHighPriorityClip(DropChestSfx, volume); }
    void PlayCollectChestSfx(float volume) { PlayHighPriorityClip(CollectChestSfx, volume); }
    void PlayOpenChestSfx(float volume) { PlayHighPriorityClip(OpenChestSfx, volume); }
    void PlayCollectOrbSfx(float volume) { PlayHighPriorityClip(CollectOrbSfx, volume); }
    void PlayCollectCopperSfx(float volume) { PlayHighPriorityClip(CollectCopperSfx, volume); }
    void PlayCollectGemSfx(float volume) { PlayHighPriorityClip(CollectGemSfx, volume); }
    void PlayOpenBottomMenuSfx(float volume) { PlayHighPriorityClip(OpenBottomMenuSfx, volume); }
    void PlayOpenTabSfx(float volume) { PlayHighPriorityClip(OpenTabSfx, volume); }
    void PlayUpgradeTowerSfx(float volume) { PlayHighPriorityClip(UpgradeTowerSfx, volume); }
    void PlayUpgradeTowerClassSfx(float volume) { PlayHighPriorityClip(UpgradeTowerClassSfx, volume); }
    void PlayWooshSfx(float volume) { PlayHighPriorityClip(AnyOf(WooshSfx), volume); }
    void PlayOpenCardSfx(float volume) { PlayHighPriorityClip(AnyOf(OpenCardSfx), volume); }

    // Whether anything is played at all.
    bool Activate = true;
    // Set while saved towers are rebuilt, which happens in silence.
    bool SkipBuildTowerSfx = false;
    // AudioSource hands its voice number on for playing, volume and stopping alike, so a pool
    // source that also took 0 would act on the music. The Music bus is what makes the tune loop.
    AudioSource MusicAudioSource{0, Platform::Bus::Music};
    // Growing a vector moves its elements, so the pools must not gain sources while a caller still
    // holds a reference to one.
    std::vector<AudioSource> LowSfxAudioSources, HighSfxAudioSources;

private:
    // Gives a reference into the list, so the list must outlive its use; the players above pass
    // members of this object. The list must hold at least one clip, as all those in SoundBank do.
    static const Clip& AnyOf(const Clips& clips);
    // Takes both lists of a race, so that the choice by isBoss is made in one place. Goblins, for
    // instance, have three plain clips and two for bosses.
    void PlayDeathSfx(const Clips& plain, const Clips& boss, bool isBoss, float volume);
    // For effects only, since the music switch has no say here. An empty name is refused even with
    // both switches on.
    bool CanPlay(const Clip& clip) const { return mIsEnabled && IsSfxOn() && !clip.empty(); }
    void EnableSfxSources(bool enabled);
    // The name is taken by value, so it lasts as long as the routine does, whatever becomes of the
    // caller's string.
    Routine FadeTo(Clip clip);
    void LoadSettings();
    void SaveSettings() const;

    bool mIsEnabled = true;
    int mPlayingClipCount = 0;
    float mClipTimer = 0;
    // Empty until the first click, so that no frame number, not even 0, has to stand for "never".
    std::optional<std::uint64_t> mClickFrame;
    BackgroundMusicType mCurrentBackgroundMusic = BackgroundMusicType::None;
    AudioSettings mAudioSettings;
    // One index for each pool, so a burst of battle noise doesn't move the turn of the high
    // sources.
    std::size_t mLowAudioIndex = 0, mHighAudioIndex = 0;
};

}  // namespace VarnikTowerDefence
