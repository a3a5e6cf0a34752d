/*
 * Finds objects by exact name through one recursive search, FindByName, which works on a list of
 * candidates. FindBelow starts it with a parent's children, so the parent itself is not matched.
 * The global search starts it with the scene roots, which can match.
 */
#include "sdk/core/utils/ExtensionMethods.h"

#include <vector>

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {
// The candidates themselves first, then each candidate's subtree in order.
engine::Transform* FindByName(const std::vector<engine::Transform*>& candidates, std::string_view name,
                              bool includeInactive) {
    const auto counts = [includeInactive](const engine::Transform* at) {
        return includeInactive || at->gameObject().activeInHierarchy();
    };
    // The whole list is tested before any subtree. With children A and B, a matching B wins over a
    // match below A, yet a match deep under A wins over a shallower one under B.
    for (engine::Transform* candidate : candidates) {
        if (counts(candidate) && candidate->gameObject().name() == name) return candidate;
    }
    for (engine::Transform* candidate : candidates) {
        // An inactive object makes everything below it inactive in the hierarchy, so its whole
        // subtree can be skipped.
        if (!counts(candidate)) continue;
        const auto children = candidate->Children();
        if (engine::Transform* found =
                FindByName({children.begin(), children.end()}, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

engine::Transform* FindBelow(const engine::Transform& parent, std::string_view name, bool includeInactive) {
    const auto children = parent.Children();
    return FindByName({children.begin(), children.end()}, name, includeInactive);
}
}  // namespace

engine::Transform* ExtensionMethods::FindDeepChild(const engine::Transform* aParent, std::string_view aName) {
    return aParent != nullptr ? FindBelow(*aParent, aName, true) : nullptr;
}

engine::GameObject* ExtensionMethods::FindObject(const engine::Transform* i_Parent, std::string_view i_Name,
                                                 bool i_IncludeInactive, bool i_FindGlobal) {
    if (i_Parent != nullptr) {
        if (engine::Transform* found = FindBelow(*i_Parent, i_Name, i_IncludeInactive))
            return &found->gameObject();
    }
    if (!i_FindGlobal) return nullptr;
    // Reached when i_Parent is null or has no match below it; the first scene with a match ends
    // the search.
    for (const engine::Scene* scene : engine::Engine::Get().scenes().LoadedScenes()) {
        std::vector<engine::Transform*> roots;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            roots.push_back(&root->transform());
        if (engine::Transform* found = FindByName(roots, i_Name, i_IncludeInactive))
            return &found->gameObject();
    }
    return nullptr;
}

}  // namespace VelmoraSDKSlim
