/*
 * A button that passes pointer and drag input on as events and recolours a set of listed graphics
 * when its interactable flag changes. StoreOriginalColors records the base colours, and
 * SetInteractable later multiplies them by a tint, so the colours must be stored before the first
 * change. Colours and graphics are matched by index.
 */
#include "sdk/menus/widgets/ExtendedButton.h"

#include <cstddef>
#include <string>

#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

namespace {

// An empty reference still gets an entry, white, so that the later colours keep the same index as
// their graphics.
template <class GraphicType>
void StoreColors(const std::vector<engine::Ref<GraphicType>>& graphics, std::vector<glm::vec4>& colors) {
    colors.clear();
    for (const engine::Ref<GraphicType>& graphic : graphics)
        colors.push_back(graphic ? graphic->color() : glm::vec4(1.0f));
}

// Each graphic gets its stored colour times the tint; a graphic without a stored colour is left alone, so
// a list the scene got wrong never loses a colour.
template <class GraphicType>
void Tint(const std::vector<engine::Ref<GraphicType>>& graphics, const std::vector<glm::vec4>& colors,
          const glm::vec4& tint, const engine::ui::Graphic* skip, const char* what,
          const std::string& owner) {
    if (colors.size() < graphics.size()) {
        engine::Engine::Get().log().Error(
            "ExtendedButton '" + owner + "': " + std::to_string(graphics.size()) + " " + what + " but " +
            std::to_string(colors.size()) + " stored colours; the rest keep their colour");
    }
    // Stops at the shorter list, so neither index can run past its end.
    for (std::size_t i = 0; i < graphics.size() && i < colors.size(); ++i) {
        GraphicType* graphic = graphics[i].Get();
        if (graphic == nullptr || graphic == skip) continue;
        // Starts from the stored colour and not the current one, so disabling twice does not
        // darken twice. A stored green of 0.78 with a tint of 0.5 gives 0.39 each time.
        graphic->SetColor(colors[i] * tint);
    }
}

}  // namespace

void ExtendedButton::StoreOriginalColors() {
    StoreColors(m_Images, m_ImagesOriginalColors);
    StoreColors(m_Texts, m_TextsOriginalColors);
}

void ExtendedButton::SetInteractable(bool i_Value) {
    Button::SetInteractable(i_Value);
    // White multiplies every channel by 1, which brings the stored colours back exactly.
    const glm::vec4 tint = i_Value ? glm::vec4(1.0f) : colors().disabledColor;
    const std::string& owner = gameObject().name();
    Tint(m_Images, m_ImagesOriginalColors, tint, m_OriginalImage.Get(), "images", owner);
    Tint(m_Texts, m_TextsOriginalColors, tint, nullptr, "texts", owner);
}

// The base button handles the press first, then the event with data is raised, then the plain one;
// OnPointerUp keeps the same order.
void ExtendedButton::OnPointerDown(engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    OnDownEvent.Raise(data);
    onDown.Raise();
}

void ExtendedButton::OnPointerUp(engine::ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    OnUpEvent.Raise(data);
    onUp.Raise();
}

void ExtendedButton::OnBeginDrag(engine::ui::PointerEventData& data) {
    OnBeginDragEvent.Raise(data);
}

void ExtendedButton::OnDrag(engine::ui::PointerEventData& data) {
    OnDragEvent.Raise(data);
}

void ExtendedButton::OnEndDrag(engine::ui::PointerEventData& data) {
    OnEndDragEvent.Raise(data);
}

}  // namespace VelmoraSDKSlim
