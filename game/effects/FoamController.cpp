/*
 * Summed frame time drives a sine wave, which is mapped onto the foam range and written to the
 * material Start took from the mesh renderer.
 */
#include "game/effects/FoamController.h"

#include <algorithm>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/render/MeshRenderer.h"

void FoamController::Start() {
    if (const auto* renderer = gameObject().GetComponent<engine::MeshRenderer>())
        m_Material = renderer->sharedMaterial();
}

void FoamController::Update() {
    timer += static_cast<float>(engine::Engine::Get().time().deltaTime());
    oscillationValue = std::sin(timer / oscillationPeriod * 2.0f * std::numbers::pi_v<float>);
    // With the defaults, timer 1 gives sine 1 and value 1; timer 3 gives -1.
    mappedValue = minValue + (maxValue - minValue) * std::clamp((oscillationValue + 1.0f) / 2.0f, 0.0f, 1.0f);
    if (m_Material) m_Material->SetFloat("_FoamDir", mappedValue);
}
