#pragma once

namespace VelmoraSDKSlim {

// The engine callback a per-frame component does its work in.
enum class eUpdateType {
    Update = 0,
    FixedUpdate = 1,
    LateUpdate = 2,
};

}  // namespace VelmoraSDKSlim
