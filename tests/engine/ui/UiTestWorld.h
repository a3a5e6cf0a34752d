#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A running engine, whose interface system lays out, routes events and draws every frame, on a portrait
// phone screen, and the player's touches and clicks in screen pixels.
class UiTestWorld {
public:
    explicit UiTestWorld(glm::ivec2 screenSize = {1080, 1920}) {
        m_World.engine().screen().SetSize(screenSize.x, screenSize.y);
    }

    TestWorld& world() { return m_World; }
    engine::Scene& scene() { return m_World.scene(); }
    engine::ui::UiSystem& ui() { return m_World.engine().ui(); }
    engine::Input& input() { return m_World.engine().input(); }
    void Step(int frames = 1) { m_World.Step(frames); }

    // A finger down at `from`, moved through `path`, lifted at the last point; one frame per report.
    void Tap(const glm::vec2& at, int finger = 0) { Swipe({at}, finger); }
    void Swipe(std::initializer_list<glm::vec2> path, int finger = 0) {
        const glm::vec2* point = path.begin();
        input().ReportTouch(finger, *point, true);
        Step();
        for (++point; point != path.end(); ++point) {
            input().ReportTouch(finger, *point, true);
            Step();
        }
        input().ReportTouch(finger, *(path.end() - 1), false);
        Step();
    }
    void Click(const glm::vec2& at) {
        input().ReportMouseMove(at);
        input().ReportMouseButton(0, true);
        Step();
        input().ReportMouseButton(0, false);
        Step();
    }
    static glm::vec2 CenterOf(const engine::Transform& element) {
        return static_cast<const engine::ui::RectTransform&>(element).ScreenRect().center();
    }

private:
    TestWorld m_World;
};

}  // namespace testing_support
