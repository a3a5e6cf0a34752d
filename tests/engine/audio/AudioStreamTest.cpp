/*
 * Checks the stream that carries sound from a writer to the mixer: a ring of stereo frames with a
 * limited capacity. Writers add frames and finally mark the end; the reader looks at the available
 * frames and then consumes them. The tests cover the ring alone, a mixer voice fed by it, and a
 * writer on a second thread.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"

using engine::AudioStream;
using engine::Mixer;

namespace {

// Returns interleaved stereo, two floats per frame, so frame n starts at index 2 * n.
std::vector<float> Mix(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out);
    return out;
}

TEST(AudioStreamTest, RingRefusesWhatDoesNotFitAndKeepsOrderAcrossItsEnd) {
    AudioStream stream("s", 4);
    const std::vector<float> six{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6};
    EXPECT_EQ(stream.Write(six), 4u) << "room for four frames";
    float left = 0;
    float right = 0;
    stream.FrameAt(0, left, right);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, -1);
    // Frame 4 is left, which makes room for three more. Skipping eight floats skips four frames,
    // so frames 5 and 6 are written behind it.
    stream.Consume(3);
    EXPECT_EQ(stream.Available(), 1u);
    EXPECT_EQ(stream.Write(std::span(six).subspan(8)), 2u);  // wraps round the ring's end
    std::vector<float> read;
    for (std::size_t i = 0; i < stream.Available(); ++i) {
        stream.FrameAt(i, left, right);
        read.push_back(left);
    }
    EXPECT_EQ(read, (std::vector<float>{4, 5, 6}));
}

TEST(AudioStreamTest, VoicePlaysWhatIsWrittenSoundsSilenceWhenDryAndEndsOnceMarked) {
    Mixer mixer;
    auto stream = std::make_shared<AudioStream>("video a.mp4", 1024);
    const std::vector<float> half(200, 0.5f);  // 100 frames
    stream->Write(half);
    const auto voice = mixer.Start({.volumeScale = 0.5f, .stream = stream});
    ASSERT_NE(voice, 0u);

    // Asks for 150 frames when 100 are there: floats 0 to 199 carry 0.5 * 0.5 = 0.25 and the rest
    // is silence.
    const auto first = Mix(mixer, 150);
    EXPECT_FLOAT_EQ(first[0], 0.25f);
    EXPECT_FLOAT_EQ(first[199], 0.25f);
    EXPECT_FLOAT_EQ(first[200], 0.0f) << "dry: silence, not the end";
    EXPECT_TRUE(mixer.IsPlaying(voice));

    stream->Write(half);
    stream->MarkEnded();
    // Again 100 frames for a request of 150, but this time the end is marked, so running dry
    // finishes the voice.
    const auto second = Mix(mixer, 150);
    EXPECT_FLOAT_EQ(second[0], 0.25f) << "the frames written later follow";
    EXPECT_FALSE(mixer.IsPlaying(voice)) << "read out after its end";
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

TEST(AudioStreamTest, FramesWrittenOnAnotherThreadArriveInOrderAndWhole) {
    // A ring far smaller than the 50000 frames makes it wrap many times. A float holds whole
    // numbers of this size exactly.
    AudioStream stream("s", 64);
    constexpr int kFrames = 50000;
    std::thread producer([&] {
        for (int i = 0; i < kFrames;) {
            const float frame[2] = {static_cast<float>(i), static_cast<float>(-i)};
            // A full ring takes nothing, so the same frame is tried again until it fits.
            if (stream.Write(frame) == 1) ++i;
        }
        stream.MarkEnded();
    });
    int expected = 0;
    bool whole = true;
    for (;;) {
        const bool ended = stream.ended();  // read before what is left, so nothing written after it is missed
        const std::size_t available = stream.Available();
        for (std::size_t i = 0; i < available; ++i, ++expected) {
            float left = 0;
            float right = 0;
            stream.FrameAt(i, left, right);
            whole = whole && left == static_cast<float>(expected) && right == -left;
        }
        // Comes after the frames are read, because consuming gives their room back to the writer.
        stream.Consume(available);
        if (ended && available == 0) break;
    }
    producer.join();
    EXPECT_TRUE(whole);
    EXPECT_EQ(expected, kFrames);
}

}  // namespace
