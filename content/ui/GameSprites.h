#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace content {

// The interface's pictures, drawn in code once per run: a gold coin, a soft rounded panel (nine-sliced, so
// buttons and pills of any size keep round corners) and a plain disc (the thumb stick).
class GameSprites {
public:
    GameSprites();

    engine::ui::Sprite Coin() const { return engine::ui::Sprite::Whole(*m_Coin); }
    engine::ui::Sprite RoundedPanel() const;
    engine::ui::Sprite Disc() const { return engine::ui::Sprite::Whole(*m_Disc); }

private:
    std::unique_ptr<engine::Texture> m_Coin;
    std::unique_ptr<engine::Texture> m_Rounded;
    std::unique_ptr<engine::Texture> m_Disc;
};

}  // namespace content
