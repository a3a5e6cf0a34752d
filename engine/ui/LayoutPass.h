#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {
class Screen;
}

namespace engine::ui {

class Canvas;
class RectTransform;
class UiFrame;
struct CanvasLayout;

// Places every element of the root canvases for the screen, top-down, and collects what each canvas
// draws into the frame: root canvases in draw order, their graphics in hierarchy order. Inactive objects,
// disabled components and canvases switched off inside others are left out. Its buffers are kept from
// run to run, so a frame whose interface has not grown allocates nothing.
class LayoutPass {
public:
    void Run(std::span<Canvas* const> canvases, const Screen& screen, UiFrame& frame);

private:
    static void Visit(RectTransform& node, const Rect& parentRect, const glm::mat4& parentWorld,
                      GroupState groups, std::optional<glm::vec4> clip, bool isRoot, CanvasLayout& out);

    std::vector<Canvas*> m_Roots;  // the root canvases in draw order
};

}  // namespace engine::ui
