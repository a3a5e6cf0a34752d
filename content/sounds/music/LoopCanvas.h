#pragma once

#include <cstddef>
#include <vector>

namespace content {

// A stereo stretch of music that repeats. A note ringing past the end carries on from the start, so the
// music joins itself seamlessly when played on a loop.
class LoopCanvas {
public:
    explicit LoopCanvas(double seconds);

    // Adds a mono note at `atSeconds`, panned from -1 (left) to 1 (right) with equal loudness across.
    void Add(const std::vector<float>& note, double atSeconds, float gain, float pan);

    // Interleaved left and right samples.
    std::vector<float> Interleaved() const;

private:
    std::vector<float> m_Left;
    std::vector<float> m_Right;
};

}  // namespace content
