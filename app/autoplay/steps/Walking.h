#pragma once

#include <set>

#include "app/autoplay/Aiming.h"
#include "app/autoplay/RouteFollower.h"
#include "engine/input/Key.h"

namespace app::autoplay {

// The keys that walk as the route follower says: W forward, S back, the arrows to turn.
std::set<engine::Key> WalkingKeys(const RouteFollower::Keys& keys);
// The arrow keys for a look command.
std::set<engine::Key> LookKeys(const LookCommand& look);
// Walking keys with the tilt of a look command added (walking does the turning).
std::set<engine::Key> WalkingAndTilting(const RouteFollower::Keys& keys, const LookCommand& look);

}  // namespace app::autoplay
