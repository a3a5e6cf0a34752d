#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// The auction camera of a site. Its own transform is the camera's pose (local to the site).
class AuctionCameraControl : public engine::Component {
public:
    static constexpr glm::vec3 kStartPosition{0.0f, 1.6f, -3.3f};
    static constexpr glm::vec3 kWinPosition{0.0f, 1.666f, -2.317f};
    static constexpr glm::vec3 kWinEuler{8.688f, 0.0f, 0.0f};
    static constexpr float kMoveSeconds = 0.5f;

    engine::Ref<engine::Camera> cam;

    // Shows the camera at its starting pose, looking ahead.
    void ResetCamera();
    // Moves in on the unit once the bidding is over.
    void WinCamera();
};
