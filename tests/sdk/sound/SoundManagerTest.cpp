/*
 * Checks the sound manager by listening to the mixed output and by reading the mute flags and
 * stored preferences it leaves behind. The fixture gives it three sources, for music, game effects
 * and interface sounds, and the tests play generated tones whose names tell them apart in the
 * output. The last test covers the static helpers that silence sources around an ad.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "sdk/core/utils/Utils.h"
#include "sdk/sound/SoundManager.h"
#include "tests/engine/audio/AudioWorld.h"

using VelmoraSDKSlim::SoundManager;

namespace {

// A sine that moves on 0.05 radians a sample repeats about every 126 samples, so 4800 samples hold
// some 38 waves and the peak comes very close to the amplitude.
engine::AudioClipPtr Tone(const std::string& name, float amplitude = 0.5f) {
    std::vector<float> samples(4800);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(static_cast<float>(i) * 0.05f);
    }
    return engine::AudioClip::Create(name, 1, std::move(samples));
}

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() {
        engine::GameObject& object = audioWorld.world().Create("SoundManager");
        engine::World& world = audioWorld.world().engine().world();
        // Creation is deferred until the sources and the click clip are assigned, because the
        // manager applies the stored mutes to its sources when it is created. Without this it
        // would start with none to apply them to.
        world.BeginDeferredCreation();
        sound = &object.AddComponent<SoundManager>();
        music = &audioWorld.world().Create("Music", &object.transform()).AddComponent<engine::AudioSource>();
        effects =
            &audioWorld.world().Create("Effects", &object.transform()).AddComponent<engine::AudioSource>();
        ui = &audioWorld.world().Create("Interface", &object.transform()).AddComponent<engine::AudioSource>();
        music->SetLoop(true);
        sound->MusicSource = music;
        sound->SFXGameAudioSource = effects;
        sound->SFXUIAudioSource = ui;
        sound->UIClickSFX = Tone("click");
        world.EndDeferredCreation();
    }

    engine::PreferenceStore& prefs() { return audioWorld.world().engine().prefs(); }

    testing_support::AudioWorld audioWorld;
    SoundManager* sound = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* ui = nullptr;
};

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheirVolumeScale) {
    sound->PlaySFX(Tone("quiet"), 0.0f);
    audioWorld.Step(2);
    EXPECT_FALSE(audioWorld.heard().HasSounded("quiet"));

    // The peak is taken from the frame right after the call, and the ten frames that follow keep
    // this tone from adding to the next one. Both tones have the same amplitude, so the ratio
    // shows the volume scale alone, whatever gain the mixer applies to both.
    const float full = [&] {
        sound->PlaySFX(Tone("full"), 1.0f);
        return audioWorld.PeakOfNextFrame();
    }();
    audioWorld.Step(10);
    sound->PlaySFX(Tone("half"), 0.5f);
    const float half = audioWorld.PeakOfNextFrame();
    EXPECT_TRUE(audioWorld.heard().HasSounded("half"));
    EXPECT_NEAR(half / full, 0.5f, 0.05f);
}

TEST_F(SoundManagerTest, MutingEffectsIsStoredAndSilencesBothEffectSources) {
    sound->SetSFXMute(true);
    EXPECT_EQ(prefs().GetInt("IsSFXMuted"), 1);
    EXPECT_TRUE(effects->mute());
    EXPECT_TRUE(ui->mute());
    EXPECT_FALSE(music->mute());

    // A clip played at a point is checked by ear, since the flags of the two sources above say
    // nothing about it.
    sound->PlayClipAtPoint(Tone("thud"), {0, 0, 1});
    audioWorld.Step(3);
    EXPECT_FALSE(audioWorld.heard().HasSounded("thud"));
}

TEST_F(SoundManagerTest, TogglingMusicTwiceReturnsToTheStart) {
    sound->ToggleMusicMute();
    EXPECT_TRUE(music->mute());
    EXPECT_EQ(prefs().GetInt("IsMusicMuted"), 1);
    sound->ToggleMusicMute();
    EXPECT_FALSE(music->mute());
    EXPECT_EQ(prefs().GetInt("IsMusicMuted"), 0);
}

TEST_F(SoundManagerTest, WritingTheSettingAloneLeavesTheSources) {
    sound->SetIsMusicMuted(true);
    EXPECT_FALSE(music->mute());
    // This call leaves the effects as they were, but it applies every stored mute, so the music
    // setting written above reaches its source only now.
    sound->SetSFXMute(false);
    EXPECT_TRUE(music->mute()) << "applied with the next mute change";
}

// Stands outside the fixture because the preference must be written before the manager exists,
// while the fixture creates its manager before a test body runs.
TEST(SoundManagerCreationTest, StoredMutesApplyAtCreation) {
    testing_support::AudioWorld other;
    other.world().engine().prefs().SetInt("IsMusicMuted", 1);
    engine::GameObject& object = other.world().Create("SoundManager");
    other.world().engine().world().BeginDeferredCreation();
    auto& manager = object.AddComponent<SoundManager>();
    auto& source = other.world().Create("Music", &object.transform()).AddComponent<engine::AudioSource>();
    manager.MusicSource = &source;
    other.world().engine().world().EndDeferredCreation();
    EXPECT_TRUE(source.mute());
}

// Three cases side by side: music plays and is audible, effects are stopped, and the interface
// source plays but is already muted. Only the first may change, and unmuting must undo just what
// the ad's mute did.
TEST_F(SoundManagerTest, AdTimeMuteSilencesOnlyWhatWasPlayingAndAudible) {
    music->SetClip(Tone("music"));
    sound->PlayMusic();
    ui->SetClip(Tone("jingle"));
    ui->SetLoop(true);
    ui->Play();
    ui->SetMute(true);  // muted before the ad
    audioWorld.Step();
    ASSERT_FALSE(effects->isPlaying());

    VelmoraSDKSlim::Utils::MuteAllAudioSources();
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(effects->mute()) << "a stopped source is left alone";
    VelmoraSDKSlim::Utils::UnMuteAllAudioSources();
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(ui->mute()) << "it was silent before the ad and stays so";
}

}  // namespace
