#pragma once

#include <cstdint>
#include <vector>

namespace content::synth {

// Single notes of the instruments the game's jingles and music are played on. Each returns a mono sound
// from its attack to the end of its tail, at a level around 1 for a velocity of 1.

// A tine electric piano (two-operator FM): bright as it is struck, mellow as it rings. Held `holdSeconds`.
std::vector<float> ElectricPianoNote(double hz, double holdSeconds, float velocity);
// A round plucked bass with enough upper harmonics to be heard on small speakers.
std::vector<float> BassNote(double hz, double holdSeconds);
// A wooden bar struck with a soft mallet: a warm fundamental and a short tuned overtone.
std::vector<float> MarimbaNote(double hz, float velocity);
// A small bell: inharmonic partials that ring on, the highest dying first.
std::vector<float> BellNote(double hz, float velocity);

// A soft, round kick drum.
std::vector<float> KickDrum();
// A closed hi-hat tick.
std::vector<float> HiHat(std::uint32_t seed);
// A light hand clap: a few bursts of noise close together and a short tail.
std::vector<float> Clap(std::uint32_t seed);

}  // namespace content::synth
