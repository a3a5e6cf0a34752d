#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The flat mobile look shared by the menu screens, laid out on a 1080 x 1920 portrait reference: a dark
// translucent backdrop, big bright buttons with a darker lip under them, bold white titles.
namespace menu_style {

inline constexpr glm::vec2 k_ReferenceResolution{1080.0f, 1920.0f};
inline constexpr glm::vec4 k_Backdrop{0.05f, 0.06f, 0.10f, 0.82f};
inline constexpr glm::vec4 k_Card{0.13f, 0.15f, 0.22f, 0.96f};
inline constexpr glm::vec4 k_White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 k_Muted{0.72f, 0.75f, 0.82f, 1.0f};
inline constexpr glm::vec4 k_Green{0.20f, 0.78f, 0.35f, 1.0f};
inline constexpr glm::vec4 k_Orange{1.00f, 0.60f, 0.12f, 1.0f};
inline constexpr glm::vec4 k_Blue{0.20f, 0.55f, 0.98f, 1.0f};
inline constexpr glm::vec4 k_Grey{0.42f, 0.45f, 0.52f, 1.0f};
inline constexpr glm::vec4 k_Gold{1.00f, 0.82f, 0.20f, 1.0f};
inline constexpr int k_TitleSize = 76;
inline constexpr int k_ButtonTextSize = 48;
inline constexpr int k_BodySize = 40;
inline constexpr glm::vec2 k_BigButton{640.0f, 150.0f};
inline constexpr glm::vec2 k_SmallButton{420.0f, 110.0f};
inline constexpr float k_LipHeight = 12.0f;

// A full-screen element under `parent` with the dark translucent backdrop.
engine::ui::RectTransform& Backdrop(engine::Transform& parent, std::string name);
// A centred card of `size` at `y` (from the centre).
engine::ui::RectTransform& Card(engine::Transform& parent, std::string name, const glm::vec2& size, float y);
// A bold line of text at `y`, as wide as the reference.
engine::ui::Text& Title(engine::Transform& parent, std::string name, std::string text, float y,
                        int fontSize = k_TitleSize, const glm::vec4& color = k_White);
// A flat button of `color` at `y` with a bold white label; T is the button class (Button or a subclass).
template <class T = engine::ui::Button>
T& BigButton(engine::Transform& parent, std::string name, std::string label, const glm::vec4& color, float y,
             const glm::vec2& size = k_BigButton);

// The untemplated part of BigButton: the element (the lip) with its face and label.
engine::ui::RectTransform& ButtonFace(engine::Transform& parent, std::string name, const std::string& label,
                                      const glm::vec4& color, float y, const glm::vec2& size);

template <class T>
T& BigButton(engine::Transform& parent, std::string name, std::string label, const glm::vec4& color, float y,
             const glm::vec2& size) {
    engine::ui::RectTransform& face = ButtonFace(parent, std::move(name), label, color, y, size);
    T& button = face.gameObject().AddComponent<T>();
    // The face takes the press tint; the lip keeps its colour.
    if (engine::Transform* top = face.Find("Face"))
        button.SetTargetGraphic(top->gameObject().GetComponent<engine::ui::Graphic>());
    return button;
}

}  // namespace menu_style
