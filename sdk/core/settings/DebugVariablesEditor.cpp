/*
 * Decides whether debug switches count at all and creates the overlays that are switched on.
 */
#include "sdk/core/settings/DebugVariablesEditor.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {
void InstantiateOverlayIfRegistered(std::string_view templatePath) {
    engine::Engine& engine = engine::Engine::Get();
    engine::Scene* scene = engine.scenes().GetActiveScene();
    // A scene that is not there or an unregistered template is skipped silently, so a switch may
    // be on without its overlay existing.
    if (scene == nullptr || !engine.resources().HasTemplate(templatePath)) return;
    engine.resources().Instantiate(templatePath, *scene);
}
}  // namespace

// Both conditions must hold: m_DebugMode set in the asset has no effect outside a debug build.
bool DebugVariablesEditorBase::DebugMode() const {
    return engine::Engine::Get().application().isDebugBuild() && m_DebugMode;
}

void DebugVariablesEditorBase::InitOnGameManagerAwakeEvent() const {
    if (ShowFPSCounter()) InstantiateOverlayIfRegistered(k_FrameRateCounterTemplate);
    if (ShowGameLoopButtons()) InstantiateOverlayIfRegistered(k_GameLoopButtonsTemplate);
}

}  // namespace VelmoraSDKSlim
