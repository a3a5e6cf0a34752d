#pragma once

#include "engine/camera/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content {

// Keeps its object a set height over what the chase camera follows, wherever the camera itself is pushed
// by walls and trees: the driving arrow hangs over the cab, never inside the pickup or a tree.
class HoverOverChaseTarget : public engine::Component {
public:
    engine::Ref<engine::FollowCamera> chase;
    float height = 2.0f;

protected:
    void LateUpdate() override;
};

}  // namespace content
