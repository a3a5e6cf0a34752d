#pragma once

#include <vector>

namespace content {

// Four bars at 120 beats a minute.
inline constexpr double kMusicLoopSeconds = 8.0;

// The game's background music: a relaxed electric-piano groove in F (Fmaj7, Am7, Bbmaj7, C9sus to C7) with
// bass, soft drums and a marimba tune. Interleaved stereo that loops without a seam.
std::vector<float> SynthesiseMusicLoop();

}  // namespace content
