#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace VelmoraSDKSlim {

// How one kind of pooled object is made: from a single object template or, with UseList, from a random one of
// several (templates are named by their resource path); InitialQuantity rounds are made up front.
struct PoolConfig {
    bool UseList = false;
    std::string Template;
    std::vector<std::string> Templates;
    int InitialQuantity = 0;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("UseList", UseList);
        visitor("Template", Template);
        visitor("Templates", Templates);
        visitor("InitialQuantity", InitialQuantity);
    }
};

// One list of pooled scene objects.
struct SceneObjectList {
    std::vector<engine::Ref<engine::GameObject>> List;

    SceneObjectList() = default;
    explicit SceneObjectList(std::vector<engine::Ref<engine::GameObject>> list) : List(std::move(list)) {}
};

}  // namespace VelmoraSDKSlim
