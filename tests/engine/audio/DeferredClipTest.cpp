/*
 * Checks clips whose samples arrive later through a shared future. Each test keeps the promise,
 * hands its future to CreateDeferred and then fulfils or fails the promise when it chooses. Name
 * and channel count are known from the call itself, while reading samples or the frame count
 * depends on what the future delivers.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestClips.h"

using engine::AudioClip;
using engine::AudioClipPtr;

namespace {

TEST(DeferredClipTest, IsNamedAtOnceAndPlaysTheSamplesMadeOnAnotherThread) {
    std::promise<AudioClipPtr> made;
    const AudioClipPtr clip = AudioClip::CreateDeferred("music", 1, made.get_future().share());
    EXPECT_EQ(clip->name(), "music");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FALSE(clip->isReady());

    std::thread maker([&made] { made.set_value(testing_support::ConstantClip("music", 0.5f, 0.01)); });
    engine::Mixer mixer;
    mixer.Start({.clip = clip});  // waits for the samples
    maker.join();
    EXPECT_TRUE(clip->isReady());
    // 0.01 s at 48000 frames per second is 480 frames.
    EXPECT_EQ(clip->frameCount(), 480u);
    std::vector<float> out(64 * 2);
    mixer.Mix(out);
    EXPECT_GT(out[0], 0.0f);
}

TEST(DeferredClipTest, WhatMakingItThrewOrAMismatchIsRethrownOnReading) {
    std::promise<AudioClipPtr> failing;
    const AudioClipPtr broken = AudioClip::CreateDeferred("broken", 1, failing.get_future().share());
    failing.set_exception(std::make_exception_ptr(std::invalid_argument("no samples")));
    EXPECT_THROW(broken->samples(), std::invalid_argument);

    std::promise<AudioClipPtr> stereo;
    const AudioClipPtr mono = AudioClip::CreateDeferred("mono", 1, stereo.get_future().share());
    // The made clip has two channels where one was announced, which surfaces on the read below.
    stereo.set_value(testing_support::ConstantClip("mono", 0.5f, 0.01, 2));
    EXPECT_THROW(mono->frameCount(), std::invalid_argument);

    std::promise<AudioClipPtr> unnamed;
    // An empty name is refused by the call itself, with the promise still unfulfilled.
    EXPECT_THROW(AudioClip::CreateDeferred("", 1, unnamed.get_future().share()), std::invalid_argument);
}

}  // namespace
