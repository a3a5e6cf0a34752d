#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Rocks the water's foam back and forth: the shared water material's "_FoamDir" swings between minValue and
// maxValue once every oscillationPeriod seconds, so every object sharing the material follows.
class FoamController : public engine::Component {
public:
    // Scene data.
    float oscillationPeriod = 4.0f;
    float minValue = -1.0f;
    float maxValue = 1.0f;

    float timer = 0.0f;
    float mappedValue = 0.0f;
    float oscillationValue = 0.0f;

    const std::shared_ptr<engine::Material>& material() const { return m_Material; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> m_Material;
};
