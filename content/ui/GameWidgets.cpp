#include "content/ui/GameWidgets.h"

#include "content/ui/GameSprites.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace content {

VelmoraSDKSlim::ExtendedButton& MakeGameButton(engine::Transform& parent, std::string name, std::string label,
                                               const glm::vec2& size, const glm::vec4& color, int fontSize) {
    engine::ui::Image& background = engine::ui::MakeImage(parent, std::move(name), color, size);
    if (const auto* sprites = engine::Engine::Get().services().Get<GameSprites>()) {
        background.SetSprite(sprites->RoundedPanel());
        background.SetType(engine::ui::Image::Type::Sliced);
    }
    auto& button = background.gameObject().AddComponent<VelmoraSDKSlim::ExtendedButton>();
    button.SetTargetGraphic(&background);
    engine::ui::Text& text = engine::ui::Label(background.transform(), "Text", std::move(label), fontSize);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    static_cast<engine::ui::RectTransform&>(text.transform()).StretchToParent();
    button.m_Texts.push_back(&text);
    button.m_TextsOriginalColors.push_back(text.color());
    return button;
}

}  // namespace content
