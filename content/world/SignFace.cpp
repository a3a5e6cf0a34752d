#include "content/world/SignFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/world/TownKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextPainter.h"

namespace content {

namespace {

// Texture pixels per metre of sign: letters stay crisp from across the street.
constexpr float kPixelsPerMetre = 160.0f;
// The lettering stops short of the board's edge, as painted on.
constexpr float kBorder = 0.05f;
// Just proud of the board, so the face never fights it for depth.
constexpr float kLift = 0.004f;
constexpr float kShadeReading = 0.5f;

std::shared_ptr<engine::Texture> PaintedBoard(const SignLettering& lettering, const glm::vec2& size) {
    const glm::vec4 board = lettering.board;
    const int width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerMetre)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerMetre)));
    auto texture = std::make_shared<engine::Texture>("Sign " + std::string(lettering.text), width, height);
    // Painted when first drawn: a town has dozens of boards, and a headless run draws none of them.
    texture->PaintWhenFirstUsed(
        [board, text = std::string(lettering.text), ink = lettering.ink, height](engine::Texture& canvas) {
            canvas.Fill({board.r, board.g, board.b, 1.0f});
            const engine::ui::Font* font = engine::Engine::Get().ui().fonts().Default();
            engine::ui::PaintText(
                canvas, font, text,
                {.ink = ink, .bold = true, .margin = height / 10, .largestSize = height * 2 / 3});
        });
    return texture;
}

std::string Spelled(const glm::vec4& color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
}

// A quad of `size` facing -Z, its texture upright and read left to right from that side.
engine::Mesh FaceMesh(const glm::vec2& size) {
    const glm::vec2 half = size * 0.5f;
    engine::Mesh mesh("Sign Face");
    mesh.SetPositions(
        {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    mesh.SetNormals(std::vector<glm::vec3>(4, {0, 0, -1}));
    mesh.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void AddSignFaces(TownKit& kit, engine::Transform& parent, const glm::vec3& center, const glm::vec3& size,
                  const SignLettering& lettering) {
    const glm::vec2 face{size.x - 2 * kBorder, size.y - 2 * kBorder};
    const std::string faceSize = std::to_string(face.x) + "x" + std::to_string(face.y);
    // Boards with the same words, colours and size (a lot's two corner signs) share one painting.
    const std::string look = "Sign " + std::string(lettering.text) + " " + faceSize + " " +
                             Spelled(lettering.board) + " " + Spelled(lettering.ink);
    auto material = kit.Material(look, [&] {
        auto painted = std::make_shared<engine::Material>("Sign " + std::string(lettering.text));
        painted->SetTexture(PaintedBoard(lettering, face));
        // Half lit, so the lettering still reads on the face in shade.
        painted->SetFloat("unlit", kShadeReading);
        return painted;
    });
    auto mesh = kit.Mesh("Sign Face " + faceSize, [&] { return FaceMesh(face); });
    const float out = size.z * 0.5f + kLift;
    kit.Drawn("Sign Front", &parent, mesh, material, center - glm::vec3(0, 0, out));
    if (lettering.bothFaces)
        kit.Drawn("Sign Back", &parent, mesh, material, center + glm::vec3(0, 0, out), 180.0f);
}

}  // namespace content
