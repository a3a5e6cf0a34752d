/*
 * Sets the kept offset on the material, then advances it, so the first update draws at offset
 * zero.
 */
#include "sdk/menus/effects/UVPannerPerformance.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

void UVPannerPerformance::Update() {
    if (!Material) return;
    Material->SetTextureOffset(m_TextureOffset);
    m_TextureOffset +=
        AnimationDir * AnimationSpeed * static_cast<float>(engine::Engine::Get().time().deltaTime());
}

}  // namespace VelmoraSDKSlim
