/*
 * Reads text files below an assets root and builds object hierarchies from templates, which are
 * callbacks kept in a map by path. Failure is reported by an empty optional or a null pointer, not
 * by an exception of its own.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {
bool StaysInside(const std::filesystem::path& relative) {
    // A path such as "C:file" on Windows has a root name without being absolute, and joining it
    // would discard the assets root.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        // Judged by the text alone, so "a/../b" is refused although it would end up inside.
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

Resources::Resources(std::filesystem::path assetsRoot, Logger& log)
    : m_AssetsRoot(std::move(assetsRoot)), m_Log(log) {}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) const {
    const std::filesystem::path relative{std::string(relativePath)};
    if (!StaysInside(relative)) {
        m_Log.Error("Refused to read asset '" + std::string(relativePath) +
                    "': not a path inside the assets");
        return std::nullopt;
    }
    std::ifstream file(m_AssetsRoot / relative, std::ios::binary);
    // A file that cannot be opened is not logged, unlike a refused path.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its earlier builder.
    m_Templates[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) const {
    return m_Templates.find(path) != m_Templates.end();
}

GameObject* Resources::Instantiate(std::string_view path, Scene& scene, Transform* parent) const {
    const auto found = m_Templates.find(path);
    if (found == m_Templates.end()) {
        m_Log.Error("No object template at '" + std::string(path) + "'");
        return nullptr;
    }
    // Held until the return, so the root already has its parent when the scope closes.
    DeferredCreationScope creation(scene.world());
    GameObject& root = found->second(scene);
    if (parent != nullptr) root.transform().SetParent(parent, false);
    return &root;
}

}  // namespace engine
