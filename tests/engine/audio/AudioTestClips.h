#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testing_support {

// A clip holding one level throughout, so the mix of a few of them can be read off exactly.
inline engine::AudioClipPtr ConstantClip(std::string name, float level, double seconds, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return engine::AudioClip::Create(std::move(name), channels,
                                     std::vector<float>(frames * static_cast<std::size_t>(channels), level));
}

}  // namespace testing_support
