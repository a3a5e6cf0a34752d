/*
 * Checks the audio system as a whole: the silent output that mixes as much sound as the elapsed
 * time calls for, the master volume and pause, clips played at a point, the choice of listener,
 * and the real device output. Most tests step a world and read what the silent output heard. The
 * device tests pick an SDL driver through environment variables, which must be set before the
 * audio system is built, and destroy the system before they check the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Logger.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/audio/AudioWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

using engine::AudioSource;
using engine::GameObject;
using testing_support::AudioWorld;
using testing_support::ConstantClip;

namespace {

class AudioSystemTest : public testing::Test {
protected:
    AudioWorld audio;
    engine::AudioClipPtr tone = ConstantClip("tone", 0.5f, 4.0);

    // Starts the clip once, without looping, on a new object, so several calls sound together.
    AudioSource& Play(engine::AudioClipPtr clip) {
        auto& source = audio.world().Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }
};

TEST_F(AudioSystemTest, SilentOutputMixesAsMuchAsTheFramesLastedAndKeepsWhatItHeard) {
    audio.Step(60);
    // Sixty steps are one second, which is 48000 frames or 800 a step.
    EXPECT_EQ(audio.heard().framesMixed(), 48000u);
    EXPECT_EQ(audio.heard().peakLevel(), 0.0f);
    EXPECT_TRUE(audio.heard().clipsSounded().empty());

    Play(tone);
    Play(ConstantClip("quiet", 0.125f, 4.0));
    audio.Step();
    // Both clips sound at once: 0.5 + 0.125.
    EXPECT_NEAR(audio.heard().peakLevel(), 0.625f, 1e-5f);
    EXPECT_TRUE(audio.heard().HasSounded("tone"));
    EXPECT_TRUE(audio.heard().HasSounded("quiet"));

    audio.heard().ResetObservations();
    EXPECT_EQ(audio.heard().peakLevel(), 0.0f);
    EXPECT_TRUE(audio.heard().clipsSounded().empty());
    // The extra step added 800 frames to the 48000; the reset clears the peak and the clip names
    // only.
    EXPECT_EQ(audio.heard().framesMixed(), 48800u) << "the count keeps running";
}

TEST(NullAudioOutputTest, CarriesFractionsOfAFrameOver) {
    engine::Mixer mixer;
    engine::NullAudioOutput output(mixer);
    // One update is worth 48000 / 144 = 333.33 frames. Dropping the fraction each time would end
    // at 333 * 144 = 47952, well outside the tolerance of one frame.
    for (int i = 0; i < 144; ++i)
        output.Update(1.0 / 144.0);
    EXPECT_NEAR(static_cast<double>(output.framesMixed()), 48000.0, 1.0);
    // A negative time step must neither mix anything nor take frames back.
    output.Update(-1.0);
    EXPECT_NEAR(static_cast<double>(output.framesMixed()), 48000.0, 1.0);
}

TEST_F(AudioSystemTest, MasterVolumeAndPauseApplyToEverything) {
    AudioSource& source = Play(tone);
    audio.audio().SetMasterVolume(0.5f);
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.25f, 1e-5f);

    audio.audio().SetPaused(true);
    audio.Settle();
    // Read after settling, because a voice may still advance a little while it fades out.
    const double heldAt = source.time();
    EXPECT_EQ(audio.PeakOfNextFrame(), 0.0f);
    audio.Step(10);
    // Compared exactly: ten more frames under pause must not move the clip at all.
    EXPECT_EQ(source.time(), heldAt);

    audio.audio().SetPaused(false);
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.25f, 1e-5f);
    // The clip goes on from where it was held.
    EXPECT_GT(source.time(), heldAt);
}

TEST_F(AudioSystemTest, ClipAtPointFollowsTheListenerAndIsForgottenWhenDone) {
    GameObject& ears = audio.world().Create("Camera");
    ears.AddComponent<engine::AudioListener>();
    // The listener is at the origin and the clip 4 m away, so the gain is 1 / 4 and the peak
    // 0.125.
    const engine::VoiceId voice = audio.audio().PlayClipAtPoint(ConstantClip("thud", 0.5f, 0.5), {0, 0, 4});
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f / 4, 1e-5f) << "logarithmic rolloff from 1 m";

    // Moving the listener to 2 m from the sound doubles the peak to 0.25, so the gain follows the
    // listener while the clip plays.
    ears.transform().SetPosition({0, 0, 2});
    audio.Settle();
    EXPECT_NEAR(audio.PeakOfNextFrame(), 0.5f / 2, 1e-5f);

    // The clip lasts 0.5 s and has already played for a while, so this carries it past its end.
    audio.world().StepSeconds(0.5);
    EXPECT_FALSE(audio.audio().mixer().IsPlaying(voice));
    EXPECT_EQ(audio.PeakOfNextFrame(), 0.0f);
    // Zero is the id that stands for no voice.
    EXPECT_EQ(audio.audio().PlayClipAtPoint(nullptr, {}), 0u);
    EXPECT_TRUE(audio.world().logs().Contains("PlayClipAtPoint was given no clip"));
}

TEST_F(AudioSystemTest, LastEnabledListenerIsHeard) {
    GameObject& first = audio.world().Create("First");
    first.AddComponent<engine::AudioListener>();
    GameObject& second = audio.world().Create("Second");
    second.transform().SetPosition({3, 0, 0});
    auto& secondEars = second.AddComponent<engine::AudioListener>();
    EXPECT_TRUE(audio.world().logs().Contains("more than one listener"));
    // The second listener was enabled later, so its position is the one used.
    EXPECT_EQ(audio.audio().ListenerPosition(), glm::vec3(3, 0, 0));

    // Disabling it hands the role back to the first listener, which was enabled all along.
    secondEars.SetEnabled(false);
    EXPECT_EQ(audio.audio().activeListener(), first.GetComponent<engine::AudioListener>());
}

TEST(AudioDeviceTest, FallsBackToTheSilentOutputWithOneLoggedLine) {
    // An unknown driver makes opening fail the same way on every machine.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
    engine::Logger log;
    testing_support::LogCapture logs(log);
    {
        engine::AudioSystem audio(log, engine::AudioOutputMode::Device);
        // An assertion rather than an expectation, because the pointer is used further down.
        ASSERT_NE(audio.nullOutput(), nullptr);
        EXPECT_EQ(audio.output().Describe(), "silent output");
        audio.mixer().Start({.clip = ConstantClip("beep", 0.5f, 1.0)});
        audio.Update(0.01);
        EXPECT_TRUE(audio.nullOutput()->HasSounded("beep")) << "the silent output still mixes";
    }
    // Done once the audio system is gone, so the variable does not reach later tests in the same
    // program.
    unsetenv("SDL_AUDIODRIVER");
    // Exactly one line for the whole life of the system, its shutdown included.
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(logs.Lines()[0].text.find("no sound device"), std::string::npos);
    // The system was destroyed at the end of the block above, so no current one may remain.
    EXPECT_EQ(engine::AudioSystem::Current(), nullptr);
}

// SDL's disk driver stands in for a sound card: it pulls from the callback in real time and writes what it
// gets to a file.
TEST(AudioDeviceTest, DeviceOutputPullsTheMixOnItsOwnThread) {
    testing_support::TempDirectory folder;
    const auto recording = folder.path() / "device.raw";
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1), 0);
    engine::Logger log;
    testing_support::LogCapture logs(log);
    {
        engine::AudioSystem audio(log, engine::AudioOutputMode::Device);
        // No silent output exists when a device was opened, so what follows comes through the
        // device.
        EXPECT_EQ(audio.nullOutput(), nullptr);
        EXPECT_EQ(audio.output().Describe(), "sound device (disk)");
        audio.mixer().Start({.clip = ConstantClip("beep", 0.5f, 10.0)});
        // Waits for a few blocks to arrive; the loop is bounded so a stuck device fails rather than hangs.
        const auto enough = std::uintmax_t{4096 * 2 * sizeof(float)};
        // At most 500 waits of 10 ms, about five seconds. The size waited for is 4096 stereo
        // frames of two floats.
        for (int tries = 0; tries < 500; ++tries) {
            std::error_code ignored;
            if (std::filesystem::file_size(recording, ignored) >= enough) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    // Opening, playing and closing a working device logs nothing.
    EXPECT_TRUE(logs.Lines().empty());

    // The device may pull a block or two of silence before the voice starts; after that it hears the clip.
    std::ifstream file(recording, std::ios::binary);
    // Read after the audio system is destroyed, so nothing adds to the file any more.
    std::vector<float> samples(std::filesystem::file_size(recording) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    ASSERT_GE(samples.size(), 4096u * 2);
    // The 10 s clip outlasts the wait, so the recording must end at the clip's level.
    EXPECT_EQ(samples.back(), 0.5f);
    // Samples in rising order allow zeros first and 0.5 after them; a gap would put a zero behind
    // a 0.5 and break the order.
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end())) << "silence, then the clip without a gap";
}

}  // namespace
