/*
 * Forwards store, quit and instantiate requests to the engine singleton. Both store methods share
 * OpenStorePage, which builds the link, opens it and then logs an analytics event; they differ
 * only in the event category. No state is kept here.
 */
#include "sdk/core/utils/Utils.h"

#include "engine/loop/Engine.h"
#include "sdk/analytics/AnalyticsManager.h"

namespace VelmoraSDKSlim {

namespace {
constexpr std::string_view kStorePagePrefix = "market://details?id=";
}

std::string Utils::GetUrlStore(std::string_view i_GooglePlayId, std::string_view /*i_AppStoreId*/) {
    if (i_GooglePlayId.empty()) return {};
    return std::string(kStorePagePrefix) + std::string(i_GooglePlayId);
}

namespace {
void OpenStorePage(std::string_view category, std::string_view googlePlayId, std::string_view appStoreId) {
    const std::string url = Utils::GetUrlStore(googlePlayId, appStoreId);
    // An empty id stops here, so neither a page is opened nor an event logged.
    if (url.empty()) return;
    engine::Engine::Get().application().OpenURL(url);
    // Opening the page does not depend on analytics: without a manager only the event is dropped.
    if (!AnalyticsManager::IsInstanceNull())
        AnalyticsManager::Instance().LogEvent(category, googlePlayId, "None", 0);
}
}  // namespace

void Utils::OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId) {
    OpenStorePage("OpenStoreURL", i_GooglePlayId, i_AppStoreId);
}

void Utils::OpenCrossPromoUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId) {
    OpenStorePage("OpenCrossPromoUrlStore", i_GooglePlayId, i_AppStoreId);
}

void Utils::QuitApplication() {
    engine::Engine::Get().application().Quit();
}

engine::GameObject* Utils::InstantiateResourcesObject(const ResourcesObject& i_Object) {
    engine::Engine& engine = engine::Engine::Get();
    engine::Scene* scene = engine.scenes().GetActiveScene();
    // The new object needs a scene to live in, so this is checked before the template is
    // requested.
    if (scene == nullptr) {
        engine.log().Error("Cannot instantiate '" + i_Object.Path() + "': no scene is loaded");
        return nullptr;
    }
    return engine.resources().Instantiate(i_Object.Path(), *scene);
}

}  // namespace VelmoraSDKSlim
