/*
 * Checks how an audio source's settings and calls show up in the mixed sound. The clips hold one
 * constant level, so the peak of a frame is a sum of clip levels times their gains and can be
 * worked out by hand. A typical test starts a source, changes something, lets the mix settle and
 * then reads the peak or asks which clips sounded. The parameterised suites run one body over
 * several ways of silencing a source and over several distances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/audio/AudioWorld.h"

using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::GameObject;
using testing_support::AudioWorld;
using testing_support::ConstantClip;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioWorld audio;
    // Only a quarter of a second long, so a test that needs it for longer has to loop it.
    engine::AudioClipPtr music = ConstantClip("music", 0.5f, 0.25);

    // Places the object before Play(), so the source sounds from the given position from its first
    // frame. Each call creates another object named "Speaker", so a test can have several sources
    // at once.
    AudioSource& PlayingSource(engine::AudioClipPtr clip, bool loop = true, glm::vec3 position = {}) {
        GameObject& object = audio.world().Create("Speaker");
        object.transform().SetPosition(position);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        source.Play();
        return source;
    }
};

TEST_F(AudioSourceTest, VolumeAndMuteChangeWhatIsAlreadyPlaying) {
    AudioSource& source = PlayingSource(music);
    source.PlayOneShot(ConstantClip("hum", 0.2f, 5.0), 0.5f);
    // The clip gives 0.5 and the one-shot 0.2 * 0.5 = 0.1.
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f + 0.1f, 1e-5f);

    // The source's volume scales both voices: (0.5 + 0.1) * 0.5 = 0.3. Settling first keeps the
    // change itself out of the measured frame.
    source.SetVolume(0.5f);
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.3f, 1e-5f) << "the clip and the one-shot are both turned down";

    source.SetMute(true);
    audio.Settle();
    EXPECT_EQ(audio.PeakOfNextFrame(), 0.0f);
    EXPECT_TRUE(source.isPlaying()) << "muted, not stopped";
    // The clip did sound earlier in this test, so this speaks only of what was mixed since the
    // observations were last cleared.
    EXPECT_FALSE(audio.heard().HasSounded("music"));

    source.SetMute(false);
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.3f, 1e-5f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingWhileAOneShotEnds) {
    AudioSource& source = PlayingSource(music);
    source.PlayOneShot(ConstantClip("ding", 0.1f, 0.1));
    // One second is four rounds of the 0.25 s loop and ten times the length of the one-shot.
    audio.world().StepSeconds(1.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(audio.heard().HasSounded("music"));
    EXPECT_TRUE(audio.heard().HasSounded("ding"));

    // The list of clips heard adds up over frames, so without this reset "ding" would still be on
    // it.
    audio.heard().ResetObservations();
    audio.Step();
    EXPECT_TRUE(audio.heard().HasSounded("music"));
    EXPECT_FALSE(audio.heard().HasSounded("ding"));

    source.SetLoop(false);
    // Longer than the whole clip, so it reaches its end wherever in the loop it was.
    audio.world().StepSeconds(0.3);
    EXPECT_FALSE(source.isPlaying()) << "no longer looping, the clip runs to its end";
    EXPECT_EQ(audio.PeakOfNextFrame(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource& source = PlayingSource(ConstantClip("speech", 0.5f, 2.0), false);
    // The test world runs at 60 frames per second, so 30 steps are half a second.
    audio.Step(30);
    EXPECT_NEAR(source.time(), 0.5, 1e-3);

    source.Pause();
    audio.Step(30);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 0.01) << "only the short fade-out advances";
    EXPECT_EQ(audio.PeakOfNextFrame(), 0.0f);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    audio.Step(30);
    // Half a second held plus half a second more; a restart from the beginning would read about
    // 0.5 here.
    EXPECT_NEAR(source.time(), 1.0, 0.01);
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectComesAlive) {
    for (const bool playOnAwake : {true, false}) {
        GameObject& object = audio.world().Create(playOnAwake ? "Jukebox" : "Silent");
        // The object is inactive while the source gets its clip and its flag, so both are in place
        // when activation decides whether to play.
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(ConstantClip(playOnAwake ? "awake" : "asleep", 0.3f, 1.0));
        source.SetPlayOnAwake(playOnAwake);
        object.SetActive(true);
    }
    audio.Step();
    EXPECT_TRUE(audio.heard().HasSounded("awake"));
    EXPECT_FALSE(audio.heard().HasSounded("asleep"));
}

// One way to silence a source; the name also becomes the suffix of the test's name.
struct SilencingCase {
    const char* name;
    std::function<void(engine::World&, AudioSource&)> silence;
};

class SilencedSourceTest : public AudioSourceTest, public testing::WithParamInterface<SilencingCase> {};

TEST_P(SilencedSourceTest, StopsAllItsVoices) {
    AudioSource& source = PlayingSource(music);
    source.PlayOneShot(ConstantClip("long", 0.2f, 10.0));
    // A second source that must survive, to show that only the silenced source's voices stop.
    PlayingSource(ConstantClip("bystander", 0.1f, 10.0), false);
    audio.Step();

    GetParam().silence(audio.world().engine().world(), source);
    audio.Step();  // a destroy takes effect at the end of this frame
    audio.Settle();
    // Only the bystander's 0.1 is left; the one-shot would add 0.2 and the looping clip 0.5.
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.1f, 1e-5f);
    EXPECT_EQ(audio.heard().clipsSounded(), (std::set<std::string, std::less<>>{"bystander"}));
    EXPECT_EQ(audio.audio().mixer().ActiveVoiceCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SilencedSourceTest,
    testing::Values(
        SilencingCase{"DestroyObject", [](engine::World& w, AudioSource& s) { w.Destroy(s.gameObject()); }},
        SilencingCase{"DestroyImmediate", [](engine::World& w, AudioSource& s) { w.DestroyImmediate(s); }},
        SilencingCase{"Disable", [](engine::World&, AudioSource& s) { s.SetEnabled(false); }},
        SilencingCase{"DeactivateObject",
                      [](engine::World&, AudioSource& s) { s.gameObject().SetActive(false); }},
        SilencingCase{"Stop", [](engine::World&, AudioSource& s) { s.Stop(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// One listener position and the peak expected there for a clip of level 0.5.
struct DistanceCase {
    const char* name;
    AudioRolloffMode rolloff;
    float listenerX;  // the source stands at x = 6; minimum distance 1, maximum 11
    float expectedPeak;
};

class SpatialSourceTest : public AudioSourceTest, public testing::WithParamInterface<DistanceCase> {};

TEST_P(SpatialSourceTest, FadesWithDistanceFromTheListener) {
    GameObject& ears = audio.world().Create("Camera");
    ears.AddComponent<engine::AudioListener>();
    AudioSource& source = PlayingSource(music, true, {6.0f, 0.0f, 0.0f});
    // Full spatial blend makes distance count in full. These settings are changed after Play(), so
    // they must reach a voice that is already running.
    source.SetSpatialBlend(1.0f);
    source.SetRolloffMode(GetParam().rolloff);
    source.SetMinDistance(1.0f);
    source.SetMaxDistance(11.0f);

    ears.transform().SetPosition({GetParam().listenerX, 0.0f, 0.0f});
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), GetParam().expectedPeak, 1e-5f);
}

// With the listener at 0 the distance is 6. Linear rolloff gives 1 - (6 - 1) / (11 - 1) = 0.5, so
// the peak is 0.25; logarithmic rolloff gives minimum over distance, 1 / 6. At x = -5 the distance
// is 11, where linear reaches zero but logarithmic still leaves 1 / 11.
INSTANTIATE_TEST_SUITE_P(
    Distances, SpatialSourceTest,
    testing::Values(DistanceCase{"LinearAtMin", AudioRolloffMode::Linear, 5.0f, 0.5f},
                    DistanceCase{"LinearMidway", AudioRolloffMode::Linear, 0.0f, 0.25f},
                    DistanceCase{"LinearAtMax", AudioRolloffMode::Linear, -5.0f, 0.0f},
                    DistanceCase{"LogAtMin", AudioRolloffMode::Logarithmic, 5.0f, 0.5f},
                    DistanceCase{"LogMidway", AudioRolloffMode::Logarithmic, 0.0f, 0.5f / 6},
                    DistanceCase{"LogAtMax", AudioRolloffMode::Logarithmic, -5.0f, 0.5f / 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, FlatSourceIgnoresDistanceAndNoListenerHearsFromTheOrigin) {
    AudioSource& far = PlayingSource(music, true, {100.0f, 0.0f, 0.0f});
    // With the spatial blend left at its default, 100 units of distance take nothing away.
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f, 1e-5f);

    far.SetSpatialBlend(1.0f);
    far.SetRolloffMode(AudioRolloffMode::Linear);
    far.SetMaxDistance(200.0f);
    audio.Settle();
    // There is no listener, so the distance is the 100 units from the origin. The minimum distance
    // is still 1, which gives 1 - 99 / 199, about 0.5, and a peak of about 0.25.
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f * (1.0f - 99.0f / 199.0f), 1e-5f);
}

TEST_F(AudioSourceTest, PlayingWhileDisabledOrWithNonsenseSettingsIsReported) {
    AudioSource& source = PlayingSource(music);
    // NaN is refused and logged; the volume stays at 1, which this test never changed.
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 1.0f) << "the setting is kept";
    EXPECT_TRUE(audio.world().logs().Contains("volume that is not a number"));

    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.world().logs().Contains("AudioSource on 'Speaker' cannot play while it is disabled"));

    // Enabled again, so that the missing clip is the only thing left to stop Play().
    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_TRUE(audio.world().logs().Contains("has no clip to play"));
}

}  // namespace
