#include "app/autoplay/TouchControls.h"

#include "app/autoplay/UiLocator.h"
#include "content/hud/GameHud.h"
#include "content/vehicles/VehicleControls.h"
#include "engine/camera/KeyboardLookSource.h"
#include "engine/camera/TouchDragLookSource.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace app::autoplay {

namespace {
constexpr const char* kStick = "Joystick";
constexpr const char* kDrivingPad = "VehicleControls";
// Past the rim, so the stick is pushed all the way, as the walking key walks at full speed.
constexpr float kStickPush = 1.2f;
// A press lifted sooner is a tap on the world (take or drop); a look drag always lasts longer.
constexpr float kShortestLookSeconds = 0.25f;
// A thumb runs out of screen: after this far it lifts and lands again where it started.
constexpr float kLookStrokePixels = 240.0f;

float Axis(const std::set<engine::Key>& keys, engine::Key negative, engine::Key positive) {
    return (keys.contains(positive) ? 1.0f : 0.0f) - (keys.contains(negative) ? 1.0f : 0.0f);
}
}  // namespace

void TouchControls::Advance(const std::set<engine::Key>& keys) {
    if (m_Ui.Find(kDrivingPad) != nullptr) {
        Place(m_Stick, std::nullopt);
        Drive(keys);
    } else {
        for (Finger* pedal : {&m_Gas, &m_Brake, &m_SteerLeft, &m_SteerRight})
            Place(*pedal, std::nullopt);
        Walk(keys);
    }
    Look(keys, static_cast<float>(m_Time.deltaTime()));
    // The leave key is pressed for a frame at a time: a tap on the exit button.
    const bool leaving = keys.contains(engine::Key::E);
    HoldOn(m_Exit, content::kExitCarButtonName, leaving && !m_WasLeaving);
    m_WasLeaving = leaving;
}

void TouchControls::ReleaseAll() {
    for (Finger* finger : {&m_Stick, &m_Look, &m_Gas, &m_Brake, &m_SteerLeft, &m_SteerRight, &m_Exit})
        Place(*finger, std::nullopt);
    m_WasLeaving = false;
}

void TouchControls::Place(Finger& finger, std::optional<glm::vec2> point) {
    if (point) {
        if (finger.at != point) m_Input.ReportTouch(finger.id, *point, true);
    } else if (finger.at) {
        m_Input.ReportTouch(finger.id, *finger.at, false);
    }
    finger.at = point;
}

void TouchControls::HoldOn(Finger& finger, const char* control, bool held) {
    if (!held) {
        Place(finger, std::nullopt);
        return;
    }
    if (finger.at) return;
    if (const engine::ui::RectTransform* element = m_Ui.Find(control)) Place(finger, m_Ui.TapPoint(*element));
}

void TouchControls::Walk(const std::set<engine::Key>& keys) {
    const glm::vec2 direction(Axis(keys, engine::Key::A, engine::Key::D),
                              Axis(keys, engine::Key::S, engine::Key::W));
    const engine::ui::RectTransform* stick = m_Ui.Find(kStick);
    if (direction == glm::vec2(0.0f) || stick == nullptr) {
        Place(m_Stick, std::nullopt);
        return;
    }
    if (!m_Stick.at) {
        // Land in the middle, then push: the stick follows a thumb that slides.
        const std::optional<glm::vec2> centre = m_Ui.TapPoint(*stick);
        if (centre) m_StickCentre = *centre;
        Place(m_Stick, centre);
        return;
    }
    const float radius = stick->ScreenRect().width * 0.5f;
    Place(m_Stick, m_StickCentre + glm::normalize(direction) * radius * kStickPush);
}

void TouchControls::Look(const std::set<engine::Key>& keys, float frameSeconds) {
    using engine::KeyboardLookSource;
    const glm::vec2 turn(Axis(keys, engine::Key::LeftArrow, engine::Key::RightArrow),
                         Axis(keys, engine::Key::DownArrow, engine::Key::UpArrow));
    if (m_Look.at) m_LookSeconds += frameSeconds;
    if (turn == glm::vec2(0.0f)) {
        // Held still until it cannot read as a tap, then lifted.
        if (m_LookSeconds >= kShortestLookSeconds) Place(m_Look, std::nullopt);
        return;
    }
    if (!m_Look.at) {
        const engine::ui::RectTransform* open = m_Ui.Find(content::kHudTouchAreaName);
        const std::optional<glm::vec2> start = open != nullptr ? m_Ui.TapPoint(*open) : std::nullopt;
        if (!start) return;
        m_LookStart = *start;
        m_LookSeconds = 0.0f;
        Place(m_Look, start);
        return;
    }
    // As far as the arrow keys would have turned the view this frame.
    const glm::vec2 degrees = turn *
                              glm::vec2(KeyboardLookSource::kDefaultTurnDegreesPerSecond,
                                        KeyboardLookSource::kDefaultPitchDegreesPerSecond) *
                              frameSeconds;
    const glm::vec2 next = *m_Look.at + degrees / engine::TouchDragLookSource::kDefaultDegreesPerPixel;
    if (glm::length(next - m_LookStart) > kLookStrokePixels && m_LookSeconds >= kShortestLookSeconds) {
        Place(m_Look, std::nullopt);
        return;
    }
    Place(m_Look, next);
}

void TouchControls::Drive(const std::set<engine::Key>& keys) {
    HoldOn(m_Gas, "Gas", keys.contains(engine::Key::W));
    HoldOn(m_Brake, "Brake", keys.contains(engine::Key::S) || keys.contains(engine::Key::Space));
    HoldOn(m_SteerLeft, "SteerLeft", keys.contains(engine::Key::A));
    HoldOn(m_SteerRight, "SteerRight", keys.contains(engine::Key::D));
}

}  // namespace app::autoplay
