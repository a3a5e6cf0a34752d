#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A step that builds an object from a template and puts it at `target`'s pose.
class LoadAsset : public engine::Component {
public:
    std::string address;
    // The object template's resource path.
    std::string objReff;
    engine::Ref<engine::Transform> target;
    // The object built.
    engine::Ref<engine::GameObject> obj;

    void Receiver(engine::GameObject& created);

protected:
    void Start() override;
};
