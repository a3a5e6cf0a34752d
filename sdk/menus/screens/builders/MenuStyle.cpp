/*
 * Builds the shared pieces of the menu screens: a shaded root panel, a card, a bold title and a
 * raised button. Each function creates its elements under the given parent and returns a
 * reference, so the caller can place more content inside or adjust it. The static casts rely on
 * the UI builders giving every element a RectTransform.
 */
#include "sdk/menus/screens/builders/MenuStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"

namespace menu_style {

engine::ui::RectTransform& Backdrop(engine::Transform& parent, std::string name) {
    engine::ui::RectTransform& screen = engine::ui::Panel(parent, std::move(name));
    // Made before the panel is returned, so it precedes in the hierarchy whatever the caller adds.
    engine::ui::Image& shade = engine::ui::MakeImage(screen, "Backdrop", k_Backdrop);
    static_cast<engine::ui::RectTransform&>(shade.transform()).StretchToParent();
    return screen;
}

engine::ui::RectTransform& Card(engine::Transform& parent, std::string name, const glm::vec2& size, float y) {
    auto& card = static_cast<engine::ui::RectTransform&>(
        engine::ui::MakeImage(parent, std::move(name), k_Card, size).transform());
    card.SetAnchoredPosition({0.0f, y});
    return card;
}

engine::ui::Text& Title(engine::Transform& parent, std::string name, std::string text, float y, int fontSize,
                        const glm::vec4& color) {
    engine::ui::Text& title = engine::ui::Label(parent, std::move(name), std::move(text), fontSize, color);
    title.SetFontStyle(engine::ui::FontStyle::Bold);
    auto& element = static_cast<engine::ui::RectTransform&>(title.transform());
    // Only the width is replaced, leaving 40 units free on each side when centred; the height set
    // by Label is kept. A reference width of 1080, for example, would give a title 1000 wide.
    element.SetSizeDelta({k_ReferenceResolution.x - 80.0f, element.sizeDelta().y});
    element.SetAnchoredPosition({0.0f, y});
    return title;
}

engine::ui::RectTransform& ButtonFace(engine::Transform& parent, std::string name, const std::string& label,
                                      const glm::vec4& color, float y, const glm::vec2& size) {
    // The element itself is the lip: the same colour, darker, showing under the face so the button reads
    // as raised. Hiding the element hides both.
    const glm::vec4 lipColor{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a};
    auto& element = static_cast<engine::ui::RectTransform&>(
        engine::ui::MakeImage(parent, std::move(name), lipColor, size).transform());
    element.SetAnchoredPosition({0.0f, y});

    // The face is shorter than the element by the lip and raised by half of it, so their top edges
    // meet. With a height of 100 and a lip of 10, the face is 90 tall and raised by 5: it spans
    // -40 to 50 around the centre and leaves the lowest 10 to the lip.
    auto& face = static_cast<engine::ui::RectTransform&>(
        engine::ui::MakeImage(element, "Face", color, {size.x, size.y - k_LipHeight}).transform());
    face.SetAnchoredPosition({0.0f, k_LipHeight * 0.5f});
    engine::ui::Text& text = engine::ui::Label(face, "Label", label, k_ButtonTextSize, k_White);
    text.SetFontStyle(engine::ui::FontStyle::Bold);
    // Stretched over the face and not the whole element, so the text area leaves out the lip.
    static_cast<engine::ui::RectTransform&>(text.transform()).StretchToParent();
    return element;
}

}  // namespace menu_style
