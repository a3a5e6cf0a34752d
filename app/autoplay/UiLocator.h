#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace app::autoplay {

// What the bot sees of the interface: elements that are showing, found by name or by the label on them,
// where on the screen a tap would reach them, and what their texts read. It only looks; taps go through
// the input.
class UiLocator {
public:
    explicit UiLocator(engine::Engine& engine) : m_Engine(engine) {}

    // The first showing element of that name, in scene order.
    engine::ui::RectTransform* Find(std::string_view name) const;
    // Showing buttons below `root` (or in the whole scene), in scene order.
    std::vector<engine::ui::Button*> Buttons(const engine::GameObject* root = nullptr) const;
    // Showing buttons whose label reads `label`, ignoring letter case and rich-text tags.
    std::vector<engine::ui::Button*> ButtonsLabelled(std::string_view label,
                                                     const engine::GameObject* root = nullptr) const;
    // The label of a button: the plain text of the first text on it or inside it.
    std::string LabelOf(const engine::ui::Button& button) const;

    // A screen point inside the element where the topmost interface target is the element or one of its
    // children, so a tap there reaches it; nothing when it is hidden, off the screen or covered.
    std::optional<glm::vec2> TapPoint(const engine::ui::RectTransform& element) const;
    // TapPoint, and the element's button (if it has one) takes taps.
    std::optional<glm::vec2> TapPointOfControl(const engine::ui::RectTransform& element) const;

    // The plain text of the element's text, or of the first text inside it.
    std::optional<std::string> ReadText(const engine::GameObject& element) const;
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    template <class Visit>
    void ForEachShowing(Visit visit) const;

    engine::Engine& m_Engine;
};

// The text without rich-text tags: "Opening Price: <b>35$</b>" reads "Opening Price: 35$".
std::string PlainText(std::string_view richText);
// The first whole number in the text, with its sign when one is written right before it: "$12" is 12,
// "-10" is -10, "Opening Price: 35$" is 35.
std::optional<int> FirstNumber(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace app::autoplay
