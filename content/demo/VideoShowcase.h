#pragma once

namespace engine {
class Scene;
}

namespace content {

// The sample promo videos, each looping into its player's texture shown by a raw image, with the picture
// each one shows out of how many: what the cross-promotion placements play, to look at on its own.
void BuildVideoShowcase(engine::Scene& scene);

}  // namespace content
