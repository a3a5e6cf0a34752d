#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Logger;
class Scene;
class Transform;

// Builds a fresh hierarchy for an object template and returns its root.
using TemplateBuilder = std::function<GameObject&(Scene&)>;

// The game's built-in content: data files under the assets folder and object templates registered by resource
// path ("MyVehicles/Pickup").
class Resources {
public:
    Resources(std::filesystem::path assetsRoot, Logger& log);

    const std::filesystem::path& AssetsRoot() const { return m_AssetsRoot; }
    // A file below the assets folder, by relative path ("settings/GameSettings.json"). Paths that would leave
    // the folder are refused.
    std::optional<std::string> ReadText(std::string_view relativePath) const;

    void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    // Builds the template into `scene` (under `parent` when given); its components are created together once
    // the whole hierarchy exists. Null, with an error logged, for an unknown path.
    GameObject* Instantiate(std::string_view path, Scene& scene, Transform* parent = nullptr) const;

private:
    std::filesystem::path m_AssetsRoot;
    Logger& m_Log;
    std::map<std::string, TemplateBuilder, std::less<>> m_Templates;
};

}  // namespace engine
