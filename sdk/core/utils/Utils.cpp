#include "sdk/core/utils/Utils.h"

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {
constexpr std::string_view kStorePagePrefix = "market://details?id=";
}

std::string Utils::GetUrlStore(std::string_view i_GooglePlayId, std::string_view /*i_AppStoreId*/) {
    if (i_GooglePlayId.empty()) return {};
    return std::string(kStorePagePrefix) + std::string(i_GooglePlayId);
}

void Utils::OpenUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId) {
    const std::string url = GetUrlStore(i_GooglePlayId, i_AppStoreId);
    if (!url.empty()) engine::Engine::Get().application().OpenURL(url);
}

void Utils::OpenCrossPromoUrlStore(std::string_view i_GooglePlayId, std::string_view i_AppStoreId) {
    OpenUrlStore(i_GooglePlayId, i_AppStoreId);
}

void Utils::QuitApplication() {
    engine::Engine::Get().application().Quit();
}

engine::GameObject* Utils::InstantiateResourcesObject(const ResourcesObject& i_Object) {
    engine::Engine& engine = engine::Engine::Get();
    engine::Scene* scene = engine.scenes().GetActiveScene();
    if (scene == nullptr) {
        engine.log().Error("Cannot instantiate '" + i_Object.Path() + "': no scene is loaded");
        return nullptr;
    }
    return engine.resources().Instantiate(i_Object.Path(), *scene);
}

}  // namespace VelmoraSDKSlim
