#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Placeable;

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// The pawn shop's display furniture on its forecourt, against the shop front either side of the door: a
// workbench with two placement spots on its top and a shelf unit with one spot on each of its three boards.
// Each spot is an invisible trigger volume on the player's layer (the look ray and the walker pass through)
// with a `Placeable`, and a translucent ghost box showing where an item goes: an item carried or dropped into
// the volume snaps onto the ghost at the next press. `shop` is the shop's own space (+Z away from the street,
// the forecourt before the front). Answers the spots, the bench's first.
std::vector<engine::Ref<Placeable>> BuildPlacementSpots(TownKit& kit, engine::Transform& shop);

}  // namespace content
