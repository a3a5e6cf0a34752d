/*
 * Answers questions about the interface by walking the live object tree of the loaded scenes
 * afresh on each call, so no results are kept between calls. Find and Buttons hand a visitor to
 * ForEachShowing, which runs depth first through active objects until the visitor returns true.
 * TapPoint takes an element from there to the screen, asking the interface raycast which spots on
 * it would really receive a tap. The free functions at the end turn label text into plain strings
 * and numbers for the callers to compare.
 */
#include "app/autoplay/UiLocator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app::autoplay {

namespace {

// The size test matters because FirstNumber passes a substr that may be cut short by the end of
// the text: "1,25" yields "25", which is refused.
bool IsThreeDigits(std::string_view text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// The climb starts at the candidate itself, so an object counts as inside itself. Objects are
// compared by address, not by name.
bool IsInside(const engine::Transform& candidate, const engine::Transform& root) {
    for (const engine::Transform* at = &candidate; at != nullptr; at = at->parent()) {
        if (at == &root) return true;
    }
    return false;
}

// A parent is visited before its children, and siblings in child order, which gives the scene
// order the callers rely on. An inactive object hides its whole subtree. True means the visitor
// has what it wants, and it is passed up through the recursion to stop everything.
template <class Visit>
bool VisitShowing(engine::GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    const engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        if (VisitShowing(transform.GetChild(i)->gameObject(), visit)) return true;
    }
    return false;
}

// Null for an object whose transform is a plain one, such as a thing in the world rather than in
// the interface.
engine::ui::RectTransform* AsElement(engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.transform());
}

engine::ui::Text* FirstText(const engine::GameObject& object) {
    return object.GetComponentInChildren<engine::ui::Text>();
}

}  // namespace

// The visitor returns true to end the search across all scenes, or false to go on.
template <class Visit>
void UiLocator::ForEachShowing(Visit visit) const {
    for (engine::Scene* scene : m_Engine.scenes().LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (VisitShowing(*root, visit)) return;
        }
    }
}

engine::ui::RectTransform* UiLocator::Find(std::string_view name) const {
    engine::ui::RectTransform* found = nullptr;
    ForEachShowing([&](engine::GameObject& object) {
        // A name match without a RectTransform does not end the search, so a world object sharing
        // the name cannot hide the interface element behind it.
        if (object.name() != name) return false;
        found = AsElement(object);
        return found != nullptr;
    });
    return found;
}

std::vector<engine::ui::Button*> UiLocator::Buttons(const engine::GameObject* root) const {
    std::vector<engine::ui::Button*> found;
    ForEachShowing([&](engine::GameObject& object) {
        // The walk still starts at the scene roots; `root` only filters what is met. A hidden
        // `root` therefore gives an empty list.
        if (root != nullptr && !IsInside(object.transform(), root->transform())) return false;
        auto* button = object.GetComponent<engine::ui::Button>();
        // Buttons that are enabled but not interactable stay in the list; TapPointOfControl is
        // where they are turned down.
        if (button != nullptr && button->enabled()) found.push_back(button);
        return false;
    });
    return found;
}

std::vector<engine::ui::Button*> UiLocator::ButtonsLabelled(std::string_view label,
                                                            const engine::GameObject* root) const {
    std::vector<engine::ui::Button*> found;
    for (engine::ui::Button* button : Buttons(root)) {
        if (EqualsIgnoringCase(LabelOf(*button), label)) found.push_back(button);
    }
    return found;
}

std::string UiLocator::LabelOf(const engine::ui::Button& button) const {
    // A button without text reads as an empty label.
    return ReadText(button.gameObject()).value_or("");
}

std::optional<glm::vec2> UiLocator::TapPoint(const engine::ui::RectTransform& element) const {
    if (!element.gameObject().activeInHierarchy()) return std::nullopt;
    const engine::ui::Rect rect = element.ScreenRect();
    const engine::Screen& screen = m_Engine.screen();
    // The centre first, then a grid over the rectangle, for an element partly covered by another.
    constexpr std::array<float, 5> kFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    // Tries up to 25 points, row by row. For an element at x 200 and 100 wide, each row tests x =
    // 250, 230, 270, 210 and 290.
    for (float fy : kFractions) {
        for (float fx : kFractions) {
            const glm::vec2 point{rect.x + rect.width * fx, rect.y + rect.height * fy};
            // A point off the screen is passed over rather than ending the search, so an element
            // hanging over the edge can still be tapped on its visible part. Width and height
            // themselves are already outside.
            if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(screen.width()) ||
                point.y >= static_cast<float>(screen.height())) {
                continue;
            }
            const engine::ui::RaycastResult hit = m_Engine.ui().frame().Raycast(point);
            // The hit may be a child, such as the text on a button, so it is tested by ancestry
            // and not for equality.
            if (hit.isValid() && IsInside(hit.gameObject->transform(), element)) return point;
        }
    }
    return std::nullopt;
}

// An element without a Button of its own is judged by TapPoint alone.
std::optional<glm::vec2> UiLocator::TapPointOfControl(const engine::ui::RectTransform& element) const {
    if (const auto* button = element.gameObject().GetComponent<engine::ui::Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
    }
    return TapPoint(element);
}

std::optional<std::string> UiLocator::ReadText(const engine::GameObject& element) const {
    const engine::ui::Text* text = FirstText(element);
    if (text == nullptr) return std::nullopt;
    return PlainText(text->text());
}

std::optional<std::string> UiLocator::ReadText(std::string_view name) const {
    const engine::ui::RectTransform* element = Find(name);
    if (element == nullptr) return std::nullopt;
    return ReadText(element->gameObject());
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    plain.reserve(richText.size());
    // Tags are dropped by their brackets alone, whatever they contain. A '>' that closes no tag is
    // kept as text.
    bool inTag = false;
    for (char c : richText) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            plain.push_back(c);
        }
    }
    return plain;
}

std::optional<int> FirstNumber(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) continue;
        // Thousands come grouped with commas ("1,250"): a comma followed by three digits continues the
        // number.
        std::string digits;
        std::size_t at = i;
        while (at < text.size()) {
            if (std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
                digits += text[at++];
            } else if (text[at] == ',' && IsThreeDigits(text.substr(at + 1, 3)) &&
                       (at + 4 >= text.size() ||
                        std::isdigit(static_cast<unsigned char>(text[at + 4])) == 0)) {
                ++at;
            } else {
                break;
            }
        }
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // There is at least one digit here, so the error is a number too large for int. The search
        // gives up instead of going on to a later number.
        if (error != std::errc()) return std::nullopt;
        // Only a sign directly before the first digit counts: "$-5" is -5, but "-$5" is 5.
        const bool negative = i > 0 && text[i - 1] == '-';
        // A typographic minus (U+2212) is three bytes in UTF-8.
        const bool typographicMinus = i >= 3 && text.substr(i - 3, 3) == "\xE2\x88\x92";
        return (negative || typographicMinus) ? -value : value;
    }
    return std::nullopt;
}

// Compares byte by byte, so letter case is ignored only where tolower handles single bytes.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace app::autoplay
