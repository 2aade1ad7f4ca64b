/*
 * Checks what AudioManager sends to the platform's audio, with a recorder in place of real
 * speakers. The fixture installs the recorder first, then Start loads a scene holding the manager,
 * and the tests compare the recorded clips, volumes and voices. Fades and throttling are driven by
 * passing game time.
 */
#include "data/AudioManager.h"
#include "engine/ui/Node.h"
#include "platform/Registry.h"
#include "support/SceneTest.h"

namespace {

using namespace VarnikTowerDefence;
using Platform::Bus;

// Speakers that remember what they were given.
struct Recorder : Platform::Audio {
    // Clips are sorted by bus alone, so whatever is not Music counts as an effect.
    void Play(int voice, const std::string& clip, Bus bus, bool) override {
        (bus == Bus::Music ? Tunes : Effects).push_back(clip);
        LastVoice = voice;
        Playing.insert(voice);
    }
    void Stop(int voice) override { Playing.erase(voice); }
    void SetVolume(int voice, float volume) override { Volumes[voice] = volume; }
    void SetBusDecibels(Bus, float) override {}

    std::vector<std::string> Tunes, Effects;
    std::map<int, float> Volumes;
    // A voice leaves this set only through Stop; a clip never runs out by itself here.
    std::set<int> Playing;
    int LastVoice = 0;
};

class Sound : public SceneTest {
protected:
    AudioManager& Start() {
        LoadScene([] { Scene::Add<AudioManager>("AudioManager"); });
        Step();
        return *AudioManager::Instance;
    }

    Recorder& mHeard = Platform::Install<Platform::Audio>(std::make_unique<Recorder>());
};

TEST_F(Sound, ReadsItsSwitchesAndStoresThemAgain) {
    // Each pair is the stored text before a start and the flushed text after it. Empty or
    // unparsable text gives both switches on, but in a readable object a missing switch counts as
    // off.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"({"MusicIsOn":true,"SfxIsOn":true})"},
        {"{}", R"({"MusicIsOn":false,"SfxIsOn":false})"},
        {R"({"SfxIsOn":true})", R"({"MusicIsOn":false,"SfxIsOn":true})"},
        {"{broken", R"({"MusicIsOn":true,"SfxIsOn":true})"}};
    for (const auto& [before, after] : cases) {
        mPlatform.Stored.Set("AudioSettings", before);
        Start();
        EXPECT_EQ(mPlatform.Stored.Flushed["AudioSettings"], after) << before;
    }
    EXPECT_TRUE(Logged("ERROR: Can't de-serialize json str, {broken"));
}

TEST_F(Sound, ThrottlesSmallNoisesButNeverABoss) {
    AudioManager& audio = Start();
    for (int shot = 0; shot < 8; ++shot) audio.PlayCannonShootSfx(1);
    EXPECT_EQ(mHeard.Effects.size(), 5u);

    // The five shots have used up the allowance, yet the boss is heard.
    audio.PlayRobotDeathSfx(true, 0.5f);
    EXPECT_TRUE(mHeard.Effects.back().starts_with("robot-boss-death"));
    EXPECT_EQ(mHeard.Volumes[mHeard.LastVoice], 1.5f);

    Pass(0.15);
    for (int shot = 0; shot < 8; ++shot) audio.PlayCannonShootSfx(1);
    // Five shots and the boss make 6, so 0.15 seconds made room for just one of the eight new
    // shots.
    EXPECT_EQ(mHeard.Effects.size(), 7u);
}

TEST_F(Sound, BuildsGoldenTowersLikePlainOnesUnlessSilenced) {
    AudioManager& audio = Start();
    audio.PlayBuildTowerSfx(TowerType::golden_rocket, 1);
    audio.PlayBuildTowerSfx(static_cast<TowerType>(18), 1);
    audio.SkipBuildTowerSfx = true;
    audio.PlayBuildTowerSfx(TowerType::ice, 1);
    audio.SetSfxIsOn(false);
    audio.PlayButtonClickSfx(1);
    EXPECT_EQ(mHeard.Effects, std::vector<std::string>{"build-rocket-tower"});
    // No time passes in this test, so the rocket tower's voice was ended by a Stop and not by
    // waiting.
    EXPECT_TRUE(mHeard.Playing.empty());
}

TEST_F(Sound, ClicksOnceForEveryTapOnAButton) {
    AudioManager& audio = Start();
    Handle<Button> button;
    Tappable().Size(100).Bind(button).Object()->SetParent(&AddScreen<Component>("Screen", 0)->Object());
    Tap(button);
    EXPECT_EQ(mHeard.Effects.size(), 1u);

    button->OnClick.Subscribe(&audio, [&audio] { audio.PlayButtonClickSfx(1); });
    Tap(button);
    // The handler asks for a click of its own, yet the second tap adds one effect, not two.
    EXPECT_EQ(mHeard.Effects.size(), 2u);
}

TEST_F(Sound, FadesBetweenTunesAndComesBackOnTheRightOne) {
    AudioManager& audio = Start();
    audio.PlayBackgroundMusic(BackgroundMusicType::Boss);
    audio.PlayBackgroundMusic(BackgroundMusicType::Boss);
    audio.PlayBackgroundMusic(BackgroundMusicType::None);
    Pass(1);
    // The old tune's second comes first even when nothing was playing; the new one then rises over
    // two seconds, through 0.5 at its middle.
    EXPECT_TRUE(mHeard.Tunes.empty());
    Pass(1);
    EXPECT_NEAR(mHeard.Volumes[mHeard.LastVoice], 0.5, 0.05);
    Pass(1);
    EXPECT_NEAR(mHeard.Volumes[mHeard.LastVoice], 1, 0.02);

    audio.SetMusicIsOn(false);
    audio.PlayBackgroundMusic(BackgroundMusicType::InGame);
    Pass(3);
    EXPECT_TRUE(mHeard.Playing.empty());
    audio.SetMusicIsOn(true);
    // The repeated Boss request did not start the tune twice and None did not cancel it. InGame,
    // asked for while music was off, was remembered and started on switching on.
    EXPECT_EQ(mHeard.Tunes, (std::vector<std::string>{"boss-music", "in-game-music"}));
}

}  // namespace
