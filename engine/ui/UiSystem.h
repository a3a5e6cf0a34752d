#pragma once

#include <filesystem>
#include <vector>

#include "engine/loop/FrameHooks.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
class Input;
class Logger;
class Screen;
class Time;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct UiSystemConfig {
    std::filesystem::path defaultFont = kDefaultFontPath;
    std::filesystem::path defaultBoldFont = kDefaultBoldFontPath;
};

// The interface: the canvases in the scenes, their layout, the pointer events on them and what they draw.
// Each frame it lays the canvases out and sends the pointer events (`RunInterfaceEvents`), then fills the
// draw list the renderer draws over the 3D view (`BuildDrawList`), laying the canvases out again first only
// when an event handler may have changed them. One exists at a time, made before any scene with an interface
// is loaded; components reach it through `Current()`.
class UiSystem {
public:
    UiSystem(const Input& input, const Screen& screen, const Time& time, Logger& log,
             UiSystemConfig config = {});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running interface system; null when there is none.
    static UiSystem* Current();

    void UpdateLayout();
    void RunInterfaceEvents();
    // Code that changed the interface after the events and before the drawing asks for a fresh layout.
    void InvalidateLayout();
    void BuildDrawList();
    const UiDrawList& drawList() const { return m_DrawList; }

    // Runs the two steps in the frame's interface-events and render phases until this system goes.
    void AttachTo(FrameHooks& hooks);

    EventSystem& events() { return m_Events; }
    const EventSystem& events() const { return m_Events; }
    bool IsPointerOverGameObject() const { return m_Events.IsPointerOverGameObject(); }
    FontLibrary& fonts() { return m_Fonts; }
    GlyphAtlas& atlas() { return m_Atlas; }
    const UiFrame& frame() const { return m_Frame; }
    const Input& input() const { return m_Input; }
    const Screen& screen() const { return m_Screen; }
    const Time& time() const { return m_Time; }
    Logger& log() const { return m_Log; }

    // Canvases enter while they are enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return m_Canvases; }
    // A graphic being destroyed leaves the laid-out frame at once.
    void ForgetGraphic(const Graphic& graphic) { m_Frame.Forget(graphic); }

private:
    void PrepareTexts();
    void DetachHooks();

    const Input& m_Input;
    const Screen& m_Screen;
    const Time& m_Time;
    Logger& m_Log;
    FontLibrary m_Fonts;
    GlyphAtlas m_Atlas;
    LayoutPass m_Layout;
    UiFrame m_Frame;
    EventSystem m_Events;
    UiDrawList m_DrawList;
    std::vector<Canvas*> m_Canvases;
    FrameHooks* m_Hooks = nullptr;
    std::vector<FrameHooks::HookId> m_HookIds;
    bool m_ReportedFullAtlas = false;
    bool m_LayoutHoldsForDrawing = false;  // nothing ran since the events' layout
};

}  // namespace engine::ui
