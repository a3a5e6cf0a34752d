/*
 * Synthesises the game's sounds and measures their samples, so no one has to listen to them. A
 * table of expected shapes drives the parameterised tests, and a second suite reuses it without
 * the music loop, which has no silent ends. The loop's join and steady loudness get a test of
 * their own, and the last test checks the library that hands out the finished clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/sounds/GameSound.h"

using content::GameSound;

namespace {

// The expected form of one sound; both length limits are inclusive.
struct SoundShape {
    GameSound sound;
    double minSeconds;
    double maxSeconds;
    int channels;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SoundShape. Failures then show the sound's name instead of raw bytes.
void PrintTo(const SoundShape& shape, std::ostream* out) {
    *out << content::GameSoundName(shape.sound);
}

// MusicLoop has to stay last, because the effects suite below takes every entry but the final one.
// A new effect goes before it.
constexpr SoundShape kShapes[] = {
    {GameSound::Click, 0.02, 0.15, 1},       {GameSound::Cash, 0.4, 1.5, 1},
    {GameSound::MoneyDeducted, 0.2, 1.0, 1}, {GameSound::WinJingle, 0.8, 2.5, 1},
    {GameSound::Lose, 1.0, 3.0, 1},          {GameSound::ShutterRattle, 0.8, 2.0, 1},
    {GameSound::Pick, 0.1, 0.5, 1},          {GameSound::Throw, 0.2, 0.8, 1},
    {GameSound::Pop, 0.05, 0.3, 1},          {GameSound::MusicLoop, 4.0, 12.0, 2},
};

// One channel of a clip.
std::vector<float> Channel(const engine::AudioClip& clip, int channel) {
    // Samples are interleaved by channel, so channel 1 of a stereo clip is samples 1, 3, 5 and so
    // on.
    std::vector<float> samples;
    const auto all = clip.samples();
    for (std::size_t i = static_cast<std::size_t>(channel); i < all.size(); i += clip.channels()) {
        samples.push_back(all[i]);
    }
    return samples;
}

// Root mean square, summed in double so that long clips don't lose small terms. The span must not
// be empty, as its size is the divisor.
float Rms(std::span<const float> samples) {
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double total, float s) { return total + double(s) * s; });
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// GoogleTest builds a new fixture for each test, so each one synthesises its own clip for its
// parameter.
class GameSoundTest : public testing::TestWithParam<SoundShape> {
protected:
    engine::AudioClipPtr clip = content::SynthesiseGameSound(GetParam().sound);
};

TEST_P(GameSoundTest, HasItsNameChannelsAndASensibleLength) {
    EXPECT_EQ(clip->name(), content::GameSoundName(GetParam().sound));
    EXPECT_EQ(clip->channels(), GetParam().channels);
    EXPECT_GE(clip->length(), GetParam().minSeconds);
    EXPECT_LE(clip->length(), GetParam().maxSeconds);
}

TEST_P(GameSoundTest, IsClearlyAudibleWithinFullScaleAndCentred) {
    const auto samples = clip->samples();
    // The largest absolute sample: -0.8 and 0.5 give 0.8. Taking a maximum gives the same result
    // in whatever order the reduction groups the samples.
    const float peak = std::transform_reduce(
        samples.begin(), samples.end(), 0.0f, [](float a, float b) { return std::max(a, b); },
        [](float s) { return std::fabs(s); });
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(peak, 0.5f);
    EXPECT_GT(Rms(samples), 0.02f);
    // Averaged per channel, since over the whole clip an offset of 0.1 on the left and -0.1 on the
    // right would cancel out.
    for (int channel = 0; channel < clip->channels(); ++channel) {
        const auto one = Channel(*clip, channel);
        const double mean = std::accumulate(one.begin(), one.end(), 0.0) / static_cast<double>(one.size());
        EXPECT_LT(std::fabs(mean), 0.01) << "an offset from zero thumps when the clip starts and stops";
    }
}

TEST_P(GameSoundTest, SynthesisesTheSameEveryTime) {
    const auto again = content::SynthesiseGameSound(GetParam().sound);
    // Exact equality, without tolerance, so any noise in a sound has to come from a repeatable
    // sequence.
    EXPECT_TRUE(std::ranges::equal(clip->samples(), again->samples()));
}

// GoogleTest accepts only letters, digits and underscores in these names, so hyphens are dropped.
// The names must still differ from each other afterwards.
INSTANTIATE_TEST_SUITE_P(AllSounds, GameSoundTest, testing::ValuesIn(kShapes), [](const auto& info) {
    std::string name(content::GameSoundName(info.param.sound));
    std::erase(name, '-');
    return name;
});

// A fixture of its own lets these tests run over a smaller set of sounds. It inherits the clip but
// does not run the tests of GameSoundTest again.
class SoundEffectTest : public GameSoundTest {};

TEST_P(SoundEffectTest, StartsAndEndsWithoutAClick) {
    const auto samples = clip->samples();
    // The start may already be moving a little, while the end must have faded to almost nothing.
    EXPECT_LT(std::fabs(samples.front()), 0.05f);
    EXPECT_LT(std::fabs(samples.back()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundEffectTest,
                         testing::ValuesIn(std::begin(kShapes), std::end(kShapes) - 1), [](const auto& info) {
                             std::string name(content::GameSoundName(info.param.sound));
                             std::erase(name, '-');
                             return name;
                         });

TEST(MusicLoopTest, JoinsItselfSeamlesslyAndNeverFallsSilent) {
    const auto music = content::SynthesiseGameSound(GameSound::MusicLoop);
    for (int channel = 0; channel < 2; ++channel) {
        const auto samples = Channel(*music, channel);
        // Across the join the wave should move no more than it does from sample to sample around it.
        constexpr std::size_t kAround = 48;
        // Sums the 48 steps after the start and the 48 before the end, then divides by 96 for the
        // usual movement near the join.
        float nearbySteps = 0.0f;
        for (std::size_t i = 1; i <= kAround; ++i) {
            nearbySteps += std::fabs(samples[i] - samples[i - 1]);
            nearbySteps += std::fabs(samples[samples.size() - i] - samples[samples.size() - i - 1]);
        }
        const float typicalStep = nearbySteps / (2 * kAround);
        // The step made when playback wraps from the last sample to the first. It has a fixed
        // limit and one relative to the music: with a typical step of 0.004 it may reach 0.012.
        const float joinStep = std::fabs(samples.front() - samples.back());
        EXPECT_LT(joinStep, 0.02f) << "channel " << channel;
        EXPECT_LE(joinStep, 3.0f * typicalStep)
            << "channel " << channel << ": the join is rougher than the music";

        constexpr std::size_t kSecond = engine::AudioClip::kSampleRate;
        // Measured second by second, because a loudness taken over the whole loop would hide a
        // silent gap. A remainder shorter than a second is not measured.
        for (std::size_t start = 0; start + kSecond <= samples.size(); start += kSecond) {
            EXPECT_GT(Rms(std::span(samples).subspan(start, kSecond)), 0.02f) << "second " << start / kSecond;
        }
    }
}

TEST(GameSoundLibraryTest, HoldsEverySoundUnderItsOwnName) {
    const content::GameSoundLibrary library;
    std::set<std::string> names;
    for (GameSound sound : content::kAllGameSounds) {
        ASSERT_NE(library.Get(sound), nullptr);
        EXPECT_EQ(library.Get(sound)->name(), content::GameSoundName(sound));
        // A set keeps one copy of a repeated name, so its final size matches the number of sounds
        // only if the names are all different.
        names.insert(library.Get(sound)->name());
    }
    EXPECT_EQ(names.size(), content::kAllGameSounds.size());
}

}  // namespace
