#include "content/player/PathArrow.h"

#include <memory>
#include <string>

#include "content/player/ArrowClearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/guide/DirectionalArrow.h"

namespace content {

namespace {
// Below the crosshair, so it never hides what the player aims at, and about two thirds of the way down a
// 62° view: lower would put it under the banner strip that covers the bottom eighth of the screen.
constexpr glm::vec3 kInView{0.0f, -0.2f, 0.75f};
const glm::vec4 kArrowColor{0.2f, 0.85f, 0.35f, 1.0f};
const glm::vec4 kArrowGlow{0.1f, 0.45f, 0.18f, 1.0f};

engine::Transform& Piece(engine::Scene& scene, std::string name, engine::Transform& arrow, engine::Mesh mesh,
                         const std::shared_ptr<engine::Material>& material, const glm::vec3& position,
                         const glm::vec3& euler) {
    engine::GameObject& piece = scene.CreateGameObject(std::move(name), &arrow);
    piece.transform().SetLocalPosition(position);
    piece.transform().SetLocalEulerAngles(euler);
    piece.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)), material);
    return piece.transform();
}
}  // namespace

DirectionalArrow& BuildPathArrow(engine::Scene& scene, engine::Transform& eye, std::uint32_t solidLayers) {
    engine::GameObject& arrow = scene.CreateGameObject("Path Arrow", &eye);
    arrow.transform().SetLocalPosition(kInView);
    auto material = std::make_shared<engine::Material>("Path Arrow", kArrowColor);
    // Lit from within, so it reads in the shade of the buildings too.
    material->SetColor("emission", kArrowGlow);
    // Pointing along +Z, the way the arrow's object faces: flat and long, so seen from above it reads as
    // an arrow even when it points straight ahead or straight back, where a round head would show a disc.
    Piece(scene, "Shaft", arrow.transform(), engine::MakeBox({0.026f, 0.01f, 0.13f}), material,
          {0.0f, 0.0f, -0.05f}, {0.0f, 0.0f, 0.0f});
    Piece(scene, "Head", arrow.transform(), engine::MakeCone(0.045f, 0.06f, 10), material,
          {0.0f, 0.0f, 0.043f}, {90.0f, 0.0f, 0.0f})
        .SetLocalScale({1.0f, 1.0f, 0.25f});
    auto& pointer = arrow.AddComponent<DirectionalArrow>();
    arrow.AddComponent<ArrowClearance>().solidLayers = solidLayers;
    arrow.SetActive(false);
    return pointer;
}

}  // namespace content
