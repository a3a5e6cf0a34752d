#include "tests/support/LayoutAudit.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/window/Screen.h"

namespace testing_support {

namespace {

// Rounding in the canvas scale moves edges by a fraction of a pixel.
constexpr float kSlackPixels = 1.0f;
// An element this much of the safe area's size across both ways is a background, not an element.
constexpr float kBackgroundShare = 0.9f;

struct Placed {
    const engine::ui::Graphic* graphic;
    engine::ui::Rect screen;
    // The control (button, stick, pad) the graphic belongs to, if any.
    const engine::Transform* control;
};

// The nearest element at or above `transform` that answers a press or a click.
const engine::Transform* ControlOf(const engine::Transform& transform) {
    for (const engine::Transform* at = &transform; at != nullptr; at = at->parent()) {
        const engine::GameObject& object = at->gameObject();
        if (object.GetComponent<engine::ui::IPointerDownHandler>() != nullptr ||
            object.GetComponent<engine::ui::IPointerClickHandler>() != nullptr) {
            return at;
        }
    }
    return nullptr;
}

bool IsInside(const engine::ui::Rect& r, const engine::Screen::SafeArea& safe) {
    return r.x >= safe.x - kSlackPixels && r.y >= safe.y - kSlackPixels &&
           r.x + r.width <= safe.x + safe.width + kSlackPixels &&
           r.y + r.height <= safe.y + safe.height + kSlackPixels;
}

engine::ui::Rect ScreenRectOf(const engine::ui::UiDrawItem& item) {
    const engine::ui::Rect& r = item.rect;
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner :
         {r.min(), r.max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 onScreen(item.world * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string PathOf(const engine::Transform& transform) {
    std::string path = transform.gameObject().name();
    for (const engine::Transform* parent = transform.parent(); parent != nullptr; parent = parent->parent())
        path = parent->gameObject().name() + "/" + path;
    return path;
}

std::string Describe(const Placed& placed) {
    std::ostringstream text;
    text << "'" << PathOf(placed.graphic->transform()) << "' at (" << placed.screen.x << ", "
         << placed.screen.y << ") " << placed.screen.width << "x" << placed.screen.height;
    return text.str();
}

float OverlapArea(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > kSlackPixels && height > kSlackPixels ? width * height : 0.0f;
}

}  // namespace

std::vector<std::string> AuditLayout(const engine::ui::UiFrame& frame, const engine::Screen& screen) {
    const engine::Screen::SafeArea safe = screen.safeArea();
    std::vector<std::string> faults;
    for (const engine::ui::CanvasLayout& canvas : frame.canvases()) {
        // The controls of this canvas a finger can still reach, in draw order.
        std::vector<Placed> controls;
        for (const engine::ui::UiDrawItem& item : canvas.items) {
            if (item.graphic == nullptr || item.clipRect) continue;
            if (item.alpha * item.graphic->color().a < 0.01f) continue;
            const engine::ui::Rect rect = ScreenRectOf(item);
            if (rect.width >= safe.width * kBackgroundShare &&
                rect.height >= safe.height * kBackgroundShare) {
                // A screen-wide blocker takes every touch that would reach what lies under it.
                if (item.raycastable) controls.clear();
                continue;
            }
            const Placed element{item.graphic, rect, ControlOf(item.graphic->transform())};
            if (!IsInside(rect, safe)) faults.push_back(Describe(element) + " leaves the safe area");
            if (!item.raycastable || element.control == nullptr) continue;
            for (const Placed& earlier : controls) {
                if (earlier.control != element.control && OverlapArea(earlier.screen, rect) > 0.0f)
                    faults.push_back(Describe(element) + " overlaps " + Describe(earlier));
            }
            controls.push_back(element);
        }
    }
    return faults;
}

}  // namespace testing_support
