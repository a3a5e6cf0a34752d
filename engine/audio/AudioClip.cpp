#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels,
                                                   std::vector<float> samples) {
    if (name.empty()) throw std::invalid_argument("an audio clip needs a name");
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("audio clip '" + name + "' has " + std::to_string(channels) +
                                    " channels; clips are mono or stereo");
    }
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

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : m_Name(std::move(name)), m_Channels(channels), m_Samples(std::move(samples)) {}

}  // namespace engine
