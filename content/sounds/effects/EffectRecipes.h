#pragma once

#include <vector>

namespace content {

// The game's sound effects as mono samples at the clip rate, each made from scratch on every call.

// A crisp interface tap for buttons and toggles.
std::vector<float> SynthesiseClick();
// A light bubble pop: something appearing or a bid landing.
std::vector<float> SynthesisePop();
// Picking an item up: a quick wooden pluck, up a fifth.
std::vector<float> SynthesisePick();

// The register's "ka-ching" and a handful of coins: money coming in.
std::vector<float> SynthesiseCash();
// Money going out: two soft falling notes.
std::vector<float> SynthesiseMoneyDeducted();

// An auction won: a rising arpeggio opening into a bright chord.
std::vector<float> SynthesiseWinJingle();
// An auction lost: a falling, wobbling "wah wah wah waah".
std::vector<float> SynthesiseLose();

// Something thrown: a whoosh of air that rises and falls.
std::vector<float> SynthesiseThrow();
// A storage unit's metal roller door rolling up, slat after slat, and stopping with a clunk.
std::vector<float> SynthesiseShutterRattle();

}  // namespace content
