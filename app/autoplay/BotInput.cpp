#include "app/autoplay/BotInput.h"

#include "engine/input/InputScript.h"

namespace app::autoplay {

void BotInput::Tap(const glm::vec2& point) {
    m_Pointer.Play(engine::InputScript().Tap(point, engine::ScriptPointer::Finger(kFinger)));
}

void BotInput::HoldKeys(const std::set<engine::Key>& keys) {
    if (keys == m_Held) return;
    // Every change lands in the same frame, so turning and walking start and stop together.
    engine::InputScript change;
    auto add = [&change](const engine::InputScript& step) {
        change = change.frameCount() == 0 ? step : engine::InputScript().Together({change, step});
    };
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
    m_Held.clear();
}

void BotInput::Advance() {
    m_Pointer.Advance();
    m_Keys.Advance();
}

}  // namespace app::autoplay
