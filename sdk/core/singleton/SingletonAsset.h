#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/json/JsonUtility.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

// A settings asset: one JSON file per type under the assets' settings folder, named after the type
// ("settings/GameSettings.json"), or after `T::k_AssetName` when the type names its asset itself. It is read
// onto a default-constructed T, so fields the file leaves out keep their constructor values, and cached for
// the rest of the run.
//
// The cache is kept per assets folder: a game runs on one, while tests start engines on folders of their own.
// A cached asset is never freed, so a pointer handed out stays valid for the whole process.
template <class T>
class SingletonAsset {
public:
    // Null, with an error logged, while the file is missing or unreadable; the next call reads again.
    static T* Instance();
    static std::string AssetPath();

protected:
    SingletonAsset() = default;

private:
    static inline std::map<std::filesystem::path, std::unique_ptr<T>> s_Instance;
};

template <class T>
std::string SingletonAsset<T>::AssetPath() {
    if constexpr (requires { T::k_AssetName; }) {
        return "settings/" + std::string(T::k_AssetName) + ".json";
    } else {
        const std::string typeName = engine::DottedTypeName<T>();
        return "settings/" + typeName.substr(typeName.rfind('.') + 1) + ".json";
    }
}

template <class T>
T* SingletonAsset<T>::Instance() {
    engine::Engine& engine = engine::Engine::Get();
    std::unique_ptr<T>& cached = s_Instance[engine.resources().AssetsRoot()];
    if (cached) return cached.get();
    const std::string path = AssetPath();
    const std::optional<std::string> text = engine.resources().ReadText(path);
    if (!text) {
        engine.log().Error("Settings asset '" + path + "' is missing from the assets");
        return nullptr;
    }
    auto asset = std::make_unique<T>();
    if (const engine::JsonResult read = engine::FromJsonOverwrite(*text, *asset); !read) {
        engine.log().Error("Settings asset '" + path + "' could not be read: " + read.Error());
        return nullptr;
    }
    cached = std::move(asset);
    return cached.get();
}

}  // namespace VelmoraSDKSlim
