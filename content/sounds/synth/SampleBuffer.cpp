/*
 * Changes sample vectors in place: adding one to another, scaling to a peak and fading the end.
 * Mixing can raise the peak, so normalising belongs after the last mix.
 */
#include "content/sounds/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

void MixInto(std::vector<float>& mix, const std::vector<float>& part, double atSeconds, float gain) {
    // Times before the start count as 0, because FramesFor never returns a negative position.
    const std::size_t offset = FramesFor(atSeconds);
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += part[i] * gain;
}

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples)
        loudest = std::max(loudest, std::fabs(sample));
    // Silence has no peak to scale from, and dividing by 0 would spoil every sample.
    if (loudest == 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples)
        sample *= scale;
}

void FadeOutEnd(std::vector<float>& samples, double seconds, int channels) {
    // Must be at least 1, as it divides the sample count; a fade longer than the sound covers all
    // of it.
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    const std::size_t fadeFrames = std::min(FramesFor(seconds), frames);
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        // The last frame lands on exactly 0.
        const float gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
        const std::size_t frame = frames - 1 - i;
        for (std::size_t channel = 0; channel < width; ++channel)
            samples[frame * width + channel] *= gain;
    }
}

}  // namespace content::synth
