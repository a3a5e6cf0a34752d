/*
 * Plays taps through one script player and held keys through another, or through touch controls
 * when the hands are touch only. HoldKeys takes the whole set wanted, not a change to it, and
 * Advance has to run every frame to move everything on.
 */
#include "app/autoplay/BotInput.h"

#include "app/autoplay/TouchControls.h"
#include "engine/input/InputScript.h"
#include "engine/loop/Engine.h"

namespace app::autoplay {

BotInput::BotInput(engine::Input& input) : m_Pointer(input), m_Keys(input) {}

// The touch controls exist only for touch-only hands; the other methods choose their path by
// whether that pointer is set.
BotInput::BotInput(engine::Engine& engine, const UiLocator& ui, Hands hands) : BotInput(engine.input()) {
    if (hands == Hands::TouchOnly)
        m_Touch = std::make_unique<TouchControls>(engine.input(), engine.time(), ui);
}

BotInput::~BotInput() = default;

void BotInput::Tap(const glm::vec2& point) {
    m_Pointer.Play(engine::InputScript().Tap(point, engine::ScriptPointer::Finger(kFinger)));
}

void BotInput::HoldKeys(const std::set<engine::Key>& keys) {
    if (m_Touch) {
        m_Held = keys;  // played as touches frame by frame
        return;
    }
    if (keys == m_Held) return;
    // Every change lands in the same frame, so turning and walking start and stop together.
    engine::InputScript change;
    auto add = [&change](const engine::InputScript& step) {
        change = change.frameCount() == 0 ? step : engine::InputScript().Together({change, step});
    };
    // With A held and A and B wanted, only B is pressed and A stays down without a break.
    for (engine::Key key : m_Held) {
        if (!keys.contains(key)) add(engine::InputScript().ReleaseKey(key));
    }
    for (engine::Key key : keys) {
        if (!m_Held.contains(key)) add(engine::InputScript().PressKey(key));
    }
    m_Keys.Play(change);
    m_Held = keys;
}

void BotInput::ReleaseAll() {
    m_Pointer.Stop();
    m_Keys.Stop();
    if (m_Touch) m_Touch->ReleaseAll();
    // Without this, asking for the same keys again would look like no change and press nothing.
    m_Held.clear();
}

void BotInput::Advance() {
    m_Pointer.Advance();
    m_Keys.Advance();
    if (m_Touch) m_Touch->Advance(m_Held);
}

}  // namespace app::autoplay
