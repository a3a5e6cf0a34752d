/*
 * Assembles a marker from a still beam and a moving arrow under one object placed at the given
 * position. The arrow's Bobbing sits on a parent object and the mesh hangs below it at zero
 * offset, so the motion carries the mesh along. The colour goes into the material names as well as
 * the materials.
 */
#include "content/world/LocationMarker.h"

#include <string>

#include "content/world/Bobbing.h"
#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Primitives.h"

namespace content {

namespace {
constexpr float kBeamHeight = 40.0f;

engine::Mesh ArrowMesh() {
    MeshBaker tip;
    // Pointing down: a cone on its head under a small cube.
    glm::mat4 flip(1.0f);
    // Mirrors y so that the cone's tip points down. The cone then fills y from -0.7 to 0.7, and
    // the cube centred on 1.05 sits flush on top of it.
    flip[1][1] = -1.0f;
    tip.Part(engine::MakeCone(0.75f, 1.4f, 4), flip, glm::vec4(1.0f));
    tip.Box({0, 1.05f, 0}, {0.7f, 0.7f, 0.7f}, glm::vec4(1.0f));
    return *tip.Bake("Marker Arrow");
}

// Channels are cut down to whole numbers, so 0.45 becomes 114 and colours closer than one step can
// share a name.
std::string ColorName(const glm::vec3& color) {
    return std::to_string(static_cast<int>(color.r * 255)) + "," +
           std::to_string(static_cast<int>(color.g * 255)) + "," +
           std::to_string(static_cast<int>(color.b * 255));
}
}  // namespace

engine::GameObject& BuildLocationMarker(TownKit& kit, engine::Transform& parent, const glm::vec3& position,
                                        const glm::vec3& color) {
    const std::string tone = ColorName(color);
    engine::GameObject& marker = kit.Object("Location Marker", &parent, position);
    kit.Drawn("Beam", &marker.transform(),
              kit.Mesh("Marker Beam", [] { return engine::MakeCylinder(0.5f, kBeamHeight, 10); }),
              kit.Clear("Marker Beam " + tone, glm::vec4(color, 0.3f), color * 0.8f),
              {0, kBeamHeight * 0.5f, 0});
    engine::GameObject& arrow = kit.Object("Arrow", &marker.transform(), {0, 4.2f, 0});
    auto& bob = arrow.AddComponent<Bobbing>();
    bob.height = 0.45f;
    bob.period = 1.8f;
    bob.spinDegreesPerSecond = 90.0f;
    kit.Drawn("Arrow Mesh", &arrow.transform(), kit.Mesh("Marker Arrow", ArrowMesh),
              kit.Material("Marker Arrow " + tone, glm::vec4(color, 1.0f), color * 0.7f), glm::vec3(0.0f));
    return marker;
}

}  // namespace content
