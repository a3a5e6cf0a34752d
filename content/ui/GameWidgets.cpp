/*
 * Assembles the game's panels and buttons from the engine's interface parts. The pictures come
 * from the GameSprites service, looked up each time a widget is dressed, so the service has to be
 * registered before widgets are built. Without it an image simply keeps the look it had.
 */
#include "content/ui/GameWidgets.h"

#include "content/ui/GameSprites.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace content {

engine::ui::RectTransform& RectOf(const engine::Component& element) {
    // The cast is unchecked: the element must sit on an object whose transform really is a
    // RectTransform.
    return static_cast<engine::ui::RectTransform&>(element.transform());
}

engine::ui::RectTransform& PlaceAt(engine::ui::RectTransform& rect, const glm::vec2& anchor,
                                   const glm::vec2& position) {
    // Equal anchors pin the rectangle to one point, and the matching pivot measures from the same
    // edge: anchor {1, 0.5} with position {-10, 0} leaves a gap of 10 at the parent's right.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    return rect;
}

void UseRoundedSprite(engine::ui::Image& image) {
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        image.SetSprite(sprites->RoundedPanel());
        image.SetType(engine::ui::Image::Type::Sliced);
    }
}

void UseDiscSprite(engine::ui::Image& image) {
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>())
        image.SetSprite(sprites->Disc());
}

engine::ui::Image& MakeRoundedPanel(engine::Transform& parent, std::string name, const glm::vec4& color,
                                    const glm::vec2& size) {
    engine::ui::Image& panel = engine::ui::MakeImage(parent, std::move(name), color, size);
    UseRoundedSprite(panel);
    return panel;
}

VelmoraSDKSlim::ExtendedButton& MakeGameButton(engine::Transform& parent, std::string name, std::string label,
                                               const glm::vec2& size, const glm::vec4& color, int fontSize) {
    engine::ui::Image& background = MakeRoundedPanel(parent, std::move(name), color, size);
    auto& button = background.gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>();
    button.SetTargetGraphic(&background);
    engine::ui::Text& text = engine::ui::Label(background.transform(), "Text", std::move(label), fontSize);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // The label covers the whole button, so its centred text is centred on the button too.
    static_cast<engine::ui::RectTransform&>(text.transform()).StretchToParent();
    // The two lists pair up by index, so a text and its colour must be added together.
    button.m_Texts.push_back(&text);
    button.m_TextsOriginalColors.push_back(text.color());
    return button;
}

}  // namespace content
