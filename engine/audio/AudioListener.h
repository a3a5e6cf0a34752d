#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// The ears of the scene, usually on the camera: spatial sounds fade with their distance from its position.
// When several are enabled, the last one enabled is heard.
class AudioListener : public Component {
public:
    AudioListener() = default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    AudioSystem* m_System = nullptr;  // the system it is registered with, while enabled
};

}  // namespace engine
