/*
 * Turns the route follower's steering and a look command into the set of keys to hold down, built
 * afresh on each call with no state kept.
 */
#include "app/autoplay/steps/Walking.h"

namespace app::autoplay {

std::set<engine::Key> WalkingKeys(const RouteFollower::Keys& keys) {
    std::set<engine::Key> held;
    // Only the sign counts, so a turn of 0 holds neither arrow and the two cannot be held
    // together.
    if (keys.steer.turn < 0) held.insert(engine::Key::LeftArrow);
    if (keys.steer.turn > 0) held.insert(engine::Key::RightArrow);
    if (keys.steer.forward) held.insert(engine::Key::W);
    if (keys.back) held.insert(engine::Key::S);
    return held;
}

std::set<engine::Key> LookKeys(const LookCommand& look) {
    std::set<engine::Key> held;
    if (look.turn < 0) held.insert(engine::Key::LeftArrow);
    if (look.turn > 0) held.insert(engine::Key::RightArrow);
    if (look.tilt < 0) held.insert(engine::Key::DownArrow);
    if (look.tilt > 0) held.insert(engine::Key::UpArrow);
    return held;
}

std::set<engine::Key> WalkingAndTilting(const RouteFollower::Keys& keys, const LookCommand& look) {
    std::set<engine::Key> held = WalkingKeys(keys);
    if (look.tilt < 0) held.insert(engine::Key::DownArrow);
    if (look.tilt > 0) held.insert(engine::Key::UpArrow);
    return held;
}

}  // namespace app::autoplay
