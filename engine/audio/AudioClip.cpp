/*
 * Builds immutable clips and reads their samples, whether held here or still being made elsewhere.
 * A valid m_Made marks a deferred clip: its own m_Samples stays empty, and samples() forwards to
 * the clip in the future. The frame count and length go through samples() too, so that is where a
 * deferred clip may wait or throw.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
void CheckNameAndChannels(const std::string& name, int channels) {
    if (name.empty()) throw std::invalid_argument("an audio clip needs a name");
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("audio clip '" + name + "' has " + std::to_string(channels) +
                                    " channels; clips are mono or stereo");
    }
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels,
                                                   std::vector<float> samples) {
    CheckNameAndChannels(name, channels);
    // The channel check above keeps this division off zero. Seven stereo samples leave 7 % 2 = 1
    // and are refused; mono always passes.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("audio clip '" + name + "' has " + std::to_string(samples.size()) +
                                    " samples, not a whole number of stereo frames");
    }
    const auto bad = std::find_if(samples.begin(), samples.end(), [](float s) { return !std::isfinite(s); });
    if (bad != samples.end()) {
        throw std::invalid_argument("audio clip '" + name + "' has a sample that is not a number at index " +
                                    std::to_string(bad - samples.begin()));
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), channels, std::move(samples)));
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(
    std::string name, int channels, std::shared_future<std::shared_ptr<const AudioClip>> made) {
    CheckNameAndChannels(name, channels);
    if (!made.valid()) throw std::invalid_argument("audio clip '" + name + "' waits for nothing");
    // Non-const just long enough to set m_Made; callers get a const clip.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, {}));
    clip->m_Made = std::move(made);
    return clip;
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_Channels(channels), m_Samples(std::move(samples)) {}

std::span<const float> AudioClip::samples() const {
    if (!m_Made.valid()) return m_Samples;
    // get() blocks until the result is set and rethrows a stored exception. The channel count must
    // match because frameCount() divides these samples by this clip's own m_Channels.
    const std::shared_ptr<const AudioClip>& made = m_Made.get();
    if (made == nullptr || made->channels() != m_Channels) {
        throw std::invalid_argument("audio clip '" + m_Name + "' was made without matching samples");
    }
    return made->samples();
}

bool AudioClip::isReady() const {
    // A failed result counts as ready too: samples() then throws without waiting.
    return !m_Made.valid() || m_Made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
