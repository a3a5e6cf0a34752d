#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

// Clips everything below it to its rectangle on screen (the bounding box, if it is rotated): graphics are
// cut at its edges and pointers outside it do not reach them. Masks inside masks clip to their overlap.
class RectMask2D : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* m_RectTransform = nullptr;
};

}  // namespace engine::ui
