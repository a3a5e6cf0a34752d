// One frame of an interface of 300 elements: layout, pointer events (hit tests for a moving, tapping
// finger) and the draw list, as the frame loop runs them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Screen.h"

namespace {

using engine::ui::RectTransform;

// Ten titled panels of seven rows, each row an icon, a name, and a button with its label: 300 elements
// under the canvas.
class ShopInterface {
public:
    // Builds the whole interface and runs one frame, so a benchmark's first timed iteration finds
    // it already laid out and drawn once.
    ShopInterface() {
        m_Log.SetEnabled(false);
        m_Screen.SetSize(1080, 1920);
        engine::ui::Canvas& canvas = engine::ui::MakeCanvas(m_Scene, "Canvas", {1080, 1920}, 0.5f);
        int elements = 0;
        for (int panel = 0; panel < 10; ++panel) {
            engine::ui::Image& background = engine::ui::MakeImage(
                *canvas.rectTransform(), "Panel" + std::to_string(panel), {0, 0, 0, 0.5f}, {1000, 180});
            // Panels are 180 high and 185 apart, which leaves gaps of 5: centres run from y = 100
            // for panel 0 to y = 1765 for panel 9.
            Place(background, {540, 100 + 185 * panel});
            Place(engine::ui::Label(background.transform(), "Title", "Storage " + std::to_string(panel), 28),
                  {500, 165});
            elements += 2;
            for (int row = 0; row < 7; ++row) {
                // Rows sit side by side, from x = 80 to x = 920 inside the 1000 wide panel.
                const float x = 80 + 140 * row;
                Place(engine::ui::MakeImage(background.transform(), "Icon", {1, 1, 1, 1}, {60, 60}),
                      {x, 130});
                Place(engine::ui::Label(background.transform(), "Name", "Item " + std::to_string(row), 24),
                      {x, 80});
                Place(engine::ui::MakeButton(background.transform(), "Sell", "SELL", {120, 40}), {x, 30});
                // Three calls but four elements, since the button brings its own label: 10 * (2 +
                // 7 * 4) = 300.
                elements += 4;
            }
        }
        m_Elements = elements;
        Frame();  // rasterizes the glyphs once
    }

    // The order matters: the touch is reported before the input's frame begins, so that the
    // interface events of this same frame see it, and the draw list is built after those events
    // have run.
    void Frame() {
        m_Time.BeginFrame(1.0 / 60.0);
        // A finger sweeps over the lists, pressing and lifting now and then.
        m_Finger.x = m_Finger.x > 1000 ? 60.0f : m_Finger.x + 7.0f;
        // The axes wrap separately, x after 136 frames and y after 588, so the finger's path
        // shifts from one sweep to the next.
        m_Finger.y = m_Finger.y > 1800 ? 40.0f : m_Finger.y + 3.0f;
        // Counts 1 to 7 press, 8 to 15 lift, 16 to 23 press again: the finger changes state every
        // eight frames.
        m_Input.ReportTouch(0, m_Finger, (++m_Count / 8) % 2 == 0);
        m_Input.BeginFrame();
        m_Ui.RunInterfaceEvents();
        m_Ui.BuildDrawList();
    }

    engine::ui::UiSystem& ui() { return m_Ui; }
    int elements() const { return m_Elements; }

private:
    // With both anchors at the parent's corner, the position is an offset from that corner
    // whatever the parent's size. The cast is unchecked, so the component must sit on an interface
    // element with a RectTransform.
    static void Place(engine::Component& component, glm::vec2 position) {
        auto& rect = static_cast<RectTransform&>(component.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(position);
    }

    engine::Logger m_Log;
    engine::Time m_Time;
    engine::Input m_Input;
    engine::Screen m_Screen;
    // Members are built in declaration order, so the four services passed here must stay declared
    // above, as must the world above the scene. Destruction runs in reverse, the scene going
    // first.
    engine::ui::UiSystem m_Ui{m_Input, m_Screen, m_Time, m_Log};
    engine::World m_World{m_Time, m_Log};
    engine::Scene m_Scene{m_World, "Bench", 0};
    glm::vec2 m_Finger{60.0f, 40.0f};
    int m_Count = 0;
    int m_Elements = 0;
};

void BM_InterfaceFrameOf300Elements(benchmark::State& state) {
    ShopInterface shop;
    for (auto _ : state)
        shop.Frame();
    state.counters["elements"] = shop.elements();
    // Read after the loop, so both figures describe the last frame's draw list; a quad is four
    // vertices.
    state.counters["draws"] = static_cast<double>(shop.ui().drawList().commands().size());
    state.counters["quads"] = static_cast<double>(shop.ui().drawList().vertices().size() / 4);
}
BENCHMARK(BM_InterfaceFrameOf300Elements)->Unit(benchmark::kMicrosecond);

void BM_InterfaceLayoutOf300Elements(benchmark::State& state) {
    ShopInterface shop;
    // Nothing moves between iterations, so this times a layout pass over an unchanged interface.
    for (auto _ : state)
        shop.ui().UpdateLayout();
}
BENCHMARK(BM_InterfaceLayoutOf300Elements)->Unit(benchmark::kMicrosecond);

void BM_InterfaceHitTestOf300Elements(benchmark::State& state) {
    ShopInterface shop;
    glm::vec2 point{0.0f};
    for (auto _ : state) {
        // Steps of 13 and 7 wrap at different times, which spreads the rays over panels, gaps and
        // the screen's edges. No frame runs in this loop, so they all meet the interface as the
        // constructor left it.
        point = {point.x > 1080 ? 0.0f : point.x + 13.0f, point.y > 1920 ? 0.0f : point.y + 7.0f};
        benchmark::DoNotOptimize(shop.ui().frame().Raycast(point));
    }
}
BENCHMARK(BM_InterfaceHitTestOf300Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
