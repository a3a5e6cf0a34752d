#pragma once

#include <cstddef>
#include <vector>

#include "content/sounds/synth/SampleTime.h"

namespace content::synth {

// A mono sound `seconds` long whose every sample is `sampleAt(t)`, t in seconds from its start.
template <class SampleAt>
std::vector<float> Render(double seconds, SampleAt sampleAt) {
    std::vector<float> samples(FramesFor(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = sampleAt(TimeOf(i));
    return samples;
}

// Adds `part`, scaled by `gain`, into `mix` from `atSeconds` on, lengthening `mix` when it runs past the end.
void MixInto(std::vector<float>& mix, const std::vector<float>& part, double atSeconds, float gain = 1.0f);

// Scales the sound so that its loudest sample reaches `peak`.
void Normalise(std::vector<float>& samples, float peak);

// Fades the last `seconds` out to silence, so the sound cannot end on a click.
void FadeOutEnd(std::vector<float>& samples, double seconds, int channels = 1);

}  // namespace content::synth
