/*
 * Runs the interface in two steps of each frame: first layout and pointer events, then the
 * building of the draw list. Layout fills one shared frame, which the event handling, text
 * preparation and drawing all read. A flag records whether the layout made for the events can
 * still be used for drawing, which saves a second pass when no handler ran.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/log/Logger.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/QuadWriter.h"

namespace engine::ui {

namespace {
UiSystem* s_Current = nullptr;
}

UiSystem::UiSystem(const Input& input, const Screen& screen, const Time& time, Logger& log,
                   UiSystemConfig config)
    : m_Input(input),
      m_Screen(screen),
      m_Time(time),
      m_Log(log),
      m_Fonts(log, std::move(config.defaultFont), std::move(config.defaultBoldFont)),
      m_Events(input, time, m_Frame) {
    assert(s_Current == nullptr && "only one interface system runs at a time");
    s_Current = this;
}

UiSystem::~UiSystem() {
    // The hooks capture `this`, so they have to go before the object does.
    DetachHooks();
    if (s_Current == this) s_Current = nullptr;
}

UiSystem* UiSystem::Current() {
    return s_Current;
}

void UiSystem::AttachTo(FrameHooks& hooks) {
    // Attaching again replaces the earlier hooks, so no step runs twice in a frame. The hooks
    // object has to outlive the attachment, because detaching calls into it.
    DetachHooks();
    m_Hooks = &hooks;
    m_HookIds.push_back(hooks.Add(FramePhase::InterfaceEvents, [this] { RunInterfaceEvents(); }));
    m_HookIds.push_back(hooks.Add(FramePhase::Render, [this] { BuildDrawList(); }));
}

void UiSystem::DetachHooks() {
    if (m_Hooks != nullptr) {
        for (FrameHooks::HookId id : m_HookIds)
            m_Hooks->Remove(id);
    }
    m_Hooks = nullptr;
    m_HookIds.clear();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // A canvas added twice is kept once, so it is not laid out twice.
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end())
        m_Canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
}

void UiSystem::UpdateLayout() {
    m_Layout.Run(m_Canvases, m_Screen, m_Frame);
}

void UiSystem::RunInterfaceEvents() {
    // Hit tests run against the frame, so it has to be current before events are handled.
    UpdateLayout();
    // Without a handler called nothing can have moved between here and the drawing, so that layout holds.
    m_LayoutHoldsForDrawing = !m_Events.Process();
}

void UiSystem::InvalidateLayout() {
    m_LayoutHoldsForDrawing = false;
}

void UiSystem::PrepareTexts() {
    TextResources resources{m_Fonts, m_Atlas};
    // Dropping a full atlas's glyphs leaves only those drawn this frame; a second overflow means even
    // those do not fit, and the texts keep going without the glyphs that did not fit until they change.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const CanvasLayout& canvas : m_Frame.canvases()) {
            for (const UiDrawItem& item : canvas.items)
                item.graphic->PrepareForDraw(resources, canvas.scaleFactor, item.rect);
        }
        if (!m_Atlas.TakeOverflow()) return;
        // Cleared only after the first pass. Doing so after the second would drop glyphs that the
        // quads just made refer to.
        if (attempt == 0) m_Atlas.Clear();
    }
    // Warns once for the life of the system, not in each frame that overflows.
    if (!m_ReportedFullAtlas) {
        m_ReportedFullAtlas = true;
        m_Log.Warning("Interface text: the glyph atlas is full; some characters are not drawn");
    }
}

void UiSystem::BuildDrawList() {
    if (!m_LayoutHoldsForDrawing) UpdateLayout();
    m_LayoutHoldsForDrawing = false;  // the next frame's updates may change anything
    // Comes before any quad is written, because clearing the atlas halfway would leave earlier
    // quads pointing at glyphs that are gone.
    PrepareTexts();
    m_DrawList.Clear();
    QuadWriter writer(m_DrawList, m_Atlas);
    // Both clocks are read once, so all graphics are tinted for the same moment.
    const double scaledNow = m_Time.time();
    const double unscaledNow = m_Time.unscaledTime();
    for (const CanvasLayout& canvas : m_Frame.canvases()) {
        for (const UiDrawItem& item : canvas.items) {
            glm::vec4 tint = item.graphic->TintAt(scaledNow, unscaledNow);
            // Group alpha multiplies the graphic's own: 0.5 in a group at 0.5 draws at 0.25.
            tint.a *= item.alpha;
            writer.Begin(item.world, tint, item.clipRect);
            item.graphic->Populate(writer, item.rect);
        }
    }
}

}  // namespace engine::ui
