#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A step that draws a set of objects after the see-through ones, so a highlight mask can show them through
// what is in front.
class MaskObject : public engine::Component {
public:
    static constexpr int kMaskedRenderQueue = 3002;

    std::vector<engine::Ref<engine::GameObject>> ObjMasked;

protected:
    void Start() override;
};
