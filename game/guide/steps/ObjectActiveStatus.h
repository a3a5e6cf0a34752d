#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A step that shows (or hides) a set of objects.
class ObjectActiveStatus : public engine::Component {
public:
    bool status = true;
    std::vector<engine::Ref<engine::GameObject>> obj;

protected:
    void Start() override;
};
