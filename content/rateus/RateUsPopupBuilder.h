#pragma once

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace content {

// The star popup of the rate-us request: a dimmed screen with a panel, its title, five star buttons and the
// Yes / No / Later answers, on a canvas above the game's screens. It starts hidden; the interaction manager
// (on `managersRoot`) holds it.
void BuildRateUsPopup(engine::Scene& scene, engine::GameObject& managersRoot);

}  // namespace content
