/*
 * Drives the mixer with clips of known level, pulls blocks of interleaved stereo and compares
 * sample values, so gains, fades, loops and stolen voices show up as plain numbers. The fixture's
 * Mix advances the one mixer that the test body also controls, so each call continues where the
 * previous one ended, and a discarded result still moves time on. Left and LargestStep then reduce
 * a block to one channel and its biggest jump. Separate tests cover clip validation and the flag
 * Mix returns for silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestClips.h"

using engine::AudioClip;
using engine::Mixer;
using engine::VoiceId;
using testing_support::ConstantClip;

namespace {

constexpr int kRate = AudioClip::kSampleRate;

class MixerTest : public testing::Test {
protected:
    Mixer mixer;

    // The next `frames` frames of the mix, interleaved stereo.
    std::vector<float> Mix(std::size_t frames) {
        std::vector<float> out(frames * 2);
        mixer.Mix(out);
        return out;
    }
    // Neighbouring samples of an interleaved block belong to different channels, so smoothness
    // over time can only be judged after picking out every second one.
    static std::vector<float> Left(const std::vector<float>& stereo) {
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i]);
        return left;
    }
    // Detects clicks: a full fade of a clip at level L should move by no more than L / kFadeFrames
    // per frame, and the tests allow 1e-6 on top for rounding. Fewer than two samples give 0.
    static float LargestStep(const std::vector<float>& samples) {
        float largest = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
        }
        return largest;
    }
};

TEST_F(MixerTest, TwoVoicesAddUpAndStereoChannelsStaySeparate) {
    mixer.Start({.clip = ConstantClip("a", 0.25f, 1.0)});
    mixer.Start({.clip = ConstantClip("b", 0.125f, 1.0)});
    const auto mono = Mix(16);
    // A new voice starts at full level, so the very first frame already holds 0.25 + 0.125.
    EXPECT_FLOAT_EQ(mono[0], 0.375f);
    EXPECT_FLOAT_EQ(mono[1], 0.375f) << "a mono clip plays on both channels";

    Mixer stereoMixer;
    const auto stereo = AudioClip::Create("stereo", 2, {0.5f, -0.25f, 0.5f, -0.25f});
    stereoMixer.Start({.clip = stereo, .volumeScale = 0.5f});
    std::vector<float> out(4);
    stereoMixer.Mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.125f);
}

TEST_F(MixerTest, GroupGainChangesPlayingVoicesSmoothly) {
    const VoiceId music = mixer.Start({.clip = ConstantClip("music", 0.5f, 1.0), .group = 7, .loop = true});
    mixer.Start({.clip = ConstantClip("other", 0.25f, 1.0), .group = 8});
    // Lets both voices sound first, so that the gain change meets playing voices rather than fresh
    // ones.
    Mix(100);

    mixer.SetGroupGain(7, 0.5f);
    const auto ramp = Left(Mix(Mixer::kFadeFrames + 10));
    // The sum was 0.5 + 0.25 = 0.75 before the change; a jump straight to the new gain would give
    // 0.5 here.
    EXPECT_GT(ramp.front(), 0.7f) << "the change ramps in over a few ms";
    EXPECT_FLOAT_EQ(ramp.back(), 0.25f + 0.25f) << "only group 7 turned down";
    // The limit is the slope of a gain going from 1 to 0 within kFadeFrames on a 0.5 clip; this
    // change covers only half of that range.
    EXPECT_LE(LargestStep(ramp), 0.5f / Mixer::kFadeFrames + 1e-6f);
    EXPECT_TRUE(mixer.IsPlaying(music));
}

TEST_F(MixerTest, StoppedVoiceFadesOutThenEnds) {
    const VoiceId voice = mixer.Start({.clip = ConstantClip("tone", 0.6f, 1.0)});
    Mix(64);
    mixer.Stop(voice);
    // The id stops counting as playing at once, although the voice is still heard while it fades.
    EXPECT_FALSE(mixer.IsPlaying(voice));

    const auto tail = Left(Mix(Mixer::kFadeFrames * 2));
    EXPECT_GT(tail.front(), 0.5f);
    // Sorted upwards when read from the back means never rising when read from the front.
    EXPECT_TRUE(std::is_sorted(tail.rbegin(), tail.rend())) << "falls steadily";
    EXPECT_LE(LargestStep(tail), 0.6f / Mixer::kFadeFrames + 1e-6f) << "no click";
    EXPECT_EQ(tail[Mixer::kFadeFrames], 0.0f);
    // Time gives 0 for a voice that has ended, whereas a paused one keeps its position.
    EXPECT_EQ(mixer.Time(voice), 0.0) << "the voice has ended";
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST_F(MixerTest, LoopingVoiceWrapsSeamlesslyAndOneShotEnds) {
    // Each frame of the clip has its own value, so a mixed sample tells which position it came
    // from.
    std::vector<float> ramp(480);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = 0.001f * static_cast<float>(i);
    const VoiceId loop = mixer.Start({.clip = AudioClip::Create("ramp", 1, ramp), .loop = true});
    // Lasts 240 frames, half a pass of the loop, so it no longer adds to the samples checked
    // below.
    const VoiceId once = mixer.Start({.clip = ConstantClip("once", 0.25f, 0.005)});

    const auto out = Left(Mix(ramp.size() * 3 + 5));
    EXPECT_FLOAT_EQ(out[ramp.size() - 1], ramp.back());
    EXPECT_FLOAT_EQ(out[ramp.size()], ramp.front()) << "the loop starts over on the very next frame";
    // Frame 3 * 480 + 4 is position 4 of the fourth pass.
    EXPECT_FLOAT_EQ(out[ramp.size() * 3 + 4], ramp[4]);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    // 1445 frames were mixed and 1445 - 3 * 480 = 5: the time wraps together with the loop.
    EXPECT_NEAR(mixer.Time(loop), 5.0 / kRate, 1e-9);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.ActiveVoiceCount(), 1);
}

struct StealCase {
    const char* name;
    int quieterVoice;  // -1: all voices equally loud
    int expectedVictim;
};

class VoiceStealingTest : public MixerTest, public testing::WithParamInterface<StealCase> {};

TEST_P(VoiceStealingTest, FullMixerStealsTheQuietestThenTheOldest) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        // The clips are all alike, so only the group gain makes one voice quieter, and the choice
        // of victim has to take it into account.
        const float gain = i == GetParam().quieterVoice ? 0.1f : 0.5f;
        voices.push_back(mixer.Start({.clip = ConstantClip("v", 0.01f, 1.0), .groupGain = gain}));
    }
    // The voices were all started before this mix and have played the same 32 frames, so a tie in
    // loudness is settled by the order of starting: AllEqual expects index 0.
    Mix(32);
    const VoiceId newest = mixer.Start({.clip = ConstantClip("new", 0.01f, 1.0)});

    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_EQ(mixer.ActiveVoiceCount(), Mixer::kMaxVoices);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        EXPECT_EQ(mixer.IsPlaying(voices[static_cast<std::size_t>(i)]), i != GetParam().expectedVictim)
            << "voice " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceStealingTest,
                         testing::Values(StealCase{"AllEqual", -1, 0}, StealCase{"OneQuieter", 17, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, ManyStartsInARowNeverLoseTheNewestVoice) {
    VoiceId last = 0;
    // Nothing is mixed between the starts, so stealing must also work among voices that have not
    // sounded yet.
    for (int i = 0; i < Mixer::kMaxVoices * 4; ++i)
        last = mixer.Start({.clip = ConstantClip("v", 0.01f, 1.0)});
    EXPECT_TRUE(mixer.IsPlaying(last));
    EXPECT_EQ(mixer.ActiveVoiceCount(), Mixer::kMaxVoices);
}

TEST_F(MixerTest, LoudSumIsBentBelowFullScale) {
    for (int i = 0; i < 4; ++i)
        mixer.Start({.clip = ConstantClip("loud", 0.9f, 1.0)});
    // The plain sum would be 4 * 0.9 = 3.6.
    const float fourVoices = Mix(8)[0];
    EXPECT_LE(fourVoices, 1.0f);
    EXPECT_GT(fourVoices, 0.95f);

    Mixer quieter;
    quieter.Start({.clip = ConstantClip("loud", 0.9f, 1.0)});
    std::vector<float> out(2);
    quieter.Mix(out);
    EXPECT_GT(out[0], Mixer::kSoftClipKnee);
    EXPECT_LT(out[0], 0.895f) << "a level above the knee is bent down, not passed through";
    EXPECT_LT(out[0], fourVoices) << "a louder sum still sounds louder";
}

TEST_F(MixerTest, MasterVolumeScalesTheMix) {
    mixer.Start({.clip = ConstantClip("tone", 0.5f, 1.0)});
    mixer.SetMasterVolume(0.5f);
    const auto out = Left(Mix(Mixer::kFadeFrames * 2));
    EXPECT_FLOAT_EQ(out.back(), 0.25f);
    EXPECT_LE(LargestStep(out), 0.5f / Mixer::kFadeFrames + 1e-6f);
}

TEST_F(MixerTest, AMasterVolumeChangedDuringSilenceHasSettledWhenTheNextVoiceStarts) {
    Mix(16);
    mixer.SetMasterVolume(0.5f);
    Mix(Mixer::kFadeFrames * 2);  // nothing sounds, yet the master ramp runs its course
    mixer.Start({.clip = ConstantClip("tone", 0.5f, 1.0)});
    EXPECT_FLOAT_EQ(Left(Mix(4)).front(), 0.25f);
}

TEST_F(MixerTest, PauseHoldsEveryVoiceAndResumeContinuesWhereItWas) {
    const VoiceId voice = mixer.Start({.clip = ConstantClip("tone", 0.5f, 1.0)});
    Mix(1000);
    mixer.SetPaused(true);
    // Runs two frames past the fade, because voices still advance while fading and the time read
    // next must be a settled one.
    const auto fading = Left(Mix(Mixer::kFadeFrames + 2));
    const double heldAt = mixer.Time(voice);
    const auto paused = Left(Mix(5000));
    EXPECT_LE(LargestStep(fading), 0.5f / Mixer::kFadeFrames + 1e-6f);
    EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.Time(voice), heldAt);

    mixer.SetPaused(false);
    const auto resumed = Left(Mix(Mixer::kFadeFrames + 1));
    EXPECT_FLOAT_EQ(resumed.back(), 0.5f);
    // Time moves from the first resumed frame, so the frames of the fade back in count as well.
    EXPECT_NEAR(mixer.Time(voice), heldAt + (Mixer::kFadeFrames + 1.0) / kRate, 1e-9);
}

TEST_F(MixerTest, PausedGroupHoldsWhileOthersPlay) {
    const VoiceId held = mixer.Start({.clip = ConstantClip("held", 0.25f, 1.0), .group = 3});
    mixer.Start({.clip = ConstantClip("free", 0.125f, 1.0), .group = 4});
    mixer.SetGroupPaused(3, true);
    const auto out = Left(Mix(2000));
    EXPECT_FLOAT_EQ(out.back(), 0.125f);
    EXPECT_FALSE(mixer.IsPlaying(held));
    // The held voice went on for about the length of its fade and then stood still, with two
    // frames of tolerance.
    EXPECT_NEAR(mixer.Time(held), Mixer::kFadeFrames / double(kRate), 2.0 / kRate);
}

// Refused in turn: an empty name, three channels, three samples that do not fill whole stereo
// frames, and a sample that is not a number.
TEST(AudioClipTest, RejectsMalformedSamples) {
    EXPECT_THROW(AudioClip::Create("", 1, {0.0f}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 3, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 2, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 1, {0.0f, std::nanf("")}), std::invalid_argument);
    const auto clip = AudioClip::Create("x", 2, std::vector<float>(96000));
    EXPECT_EQ(clip->frameCount(), 48000u);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
}

}  // namespace

namespace {

// A silent output skips looking at blocks the mix says are silence, so the mix must not call a block
// silent while a voice sounds or the master volume still moves.
TEST(MixerSilenceTest, OnlyABlockOfSettledSilenceReadsAsSilent) {
    Mixer mixer;
    std::vector<float> out(64);
    EXPECT_FALSE(mixer.Mix(out)) << "no voice, settled volume";
    const VoiceId voice = mixer.Start({.clip = ConstantClip("tone", 0.25f, 1.0)});
    EXPECT_TRUE(mixer.Mix(out));
    mixer.Stop(voice);
    // The bound keeps a mix that never falls silent from hanging the test. Even 1000 blocks of 32
    // frames stay within the 48000 frames of the clip, so silence can only come from the stop, not
    // from the clip running out.
    for (int i = 0; i < 1000 && mixer.Mix(out); ++i) {
    }
    EXPECT_FALSE(mixer.Mix(out)) << "a stopped voice fades out, then the mix is silent again";
    mixer.SetMasterVolume(0.5f);
    EXPECT_TRUE(mixer.Mix(out)) << "the master volume ramps towards its new value";
}

}  // namespace
