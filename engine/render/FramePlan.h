#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class Texture;
class UiDrawList;

// What one frame draws, worked out before any backend draws it: the views in drawing order, each with its
// visible renderers in drawing order and the runs of them that draw with one call.

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    float viewDepth = 0.0f;  // of the bounds' centre, along the camera's forward axis
    bool mirrored = false;   // a transform that turns the mesh inside out (negative scale)
};

// Consecutive items sharing mesh and material: one instanced draw call.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
    bool transparent = false;
    bool mirrored = false;
};

struct OutlineDraw {
    std::uint32_t item = 0;
    glm::vec4 color{1.0f};
    float width = 0.0f;
};

struct ViewPlan {
    const Camera* camera = nullptr;
    Texture* target = nullptr;  // null: the screen
    glm::ivec2 targetSize{0};
    glm::ivec4 viewport{0};  // x, y, width, height in pixels from the bottom-left
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    glm::vec4 clearColor{0.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    std::vector<DrawItem> items;
    std::vector<DrawBatch> batches;
    std::vector<OutlineDraw> outlines;
    std::size_t culledCount = 0;  // renderers outside the view volume
};

struct SceneLighting {
    bool hasSun = false;
    glm::vec3 towardSun{0.0f, 1.0f, 0.0f};  // unit vector from a surface to the light
    glm::vec3 sunColor{0.0f};               // colour times intensity
};

struct FramePlan {
    std::vector<ViewPlan> views;  // render targets first (lowest depth first), the screen last
    SceneLighting lighting;
    RenderSettings settings;
    glm::ivec2 screenSize{0};
    bool hasScreenCamera = false;
    const UiDrawList* interface = nullptr;
};

}  // namespace engine
