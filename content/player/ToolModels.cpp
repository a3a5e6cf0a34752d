/*
 * Builds four handheld tool models from coloured primitives and registers them with the tool
 * manager. BuildToolModels walks kModels: for each entry it creates an object under the hand, lets
 * the entry's function add its parts through Part, then attaches an animator, a ToolSwing and a
 * PlayerTool that work together. A tool is found by its position in the manager's list, so the
 * list is refilled from empty and the selection is applied only once every model is in it.
 */
#include "content/player/ToolModels.h"

#include <memory>
#include <string>
#include <utility>

#include "content/player/ToolSwing.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/tools/PlayerTool.h"
#include "game/player/tools/ToolManager.h"

namespace content {

namespace {
constexpr glm::vec4 kDarkPlastic{0.16f, 0.17f, 0.19f, 1.0f};
constexpr glm::vec4 kScannerYellow{0.95f, 0.72f, 0.12f, 1.0f};
constexpr glm::vec4 kScanWindow{0.9f, 0.12f, 0.1f, 1.0f};
constexpr glm::vec4 kBinGreen{0.18f, 0.45f, 0.26f, 1.0f};
constexpr glm::vec4 kBinRim{0.12f, 0.3f, 0.18f, 1.0f};
constexpr glm::vec4 kWood{0.55f, 0.36f, 0.2f, 1.0f};
constexpr glm::vec4 kBristles{0.86f, 0.74f, 0.42f, 1.0f};
constexpr glm::vec4 kSteel{0.7f, 0.72f, 0.75f, 1.0f};
constexpr glm::vec4 kRollerPaint{0.2f, 0.55f, 0.9f, 1.0f};

// One coloured part of a model.
void Part(engine::Transform& model, std::string name, engine::Mesh mesh, const glm::vec4& color,
          const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    // Position and angles are local to the model, so the whole tool moves with the hand. `name` is
    // moved from here, which is why the material below takes its name from the part instead.
    engine::GameObject& part = model.gameObject().scene().CreateGameObject(std::move(name), &model);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(eulerDegrees);
    part.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                            std::make_shared<engine::Material>(part.name(), color));
}

// A handheld barcode scanner: a yellow head with a red window on a dark grip.
void Scanner(engine::Transform& model) {
    Part(model, "Head", engine::MakeBox({0.07f, 0.05f, 0.15f}), kScannerYellow, {0.0f, 0.0f, 0.0f});
    // The head is 0.15 deep, so its front face lies at z = 0.075. The window is 0.006 thick and
    // centred at 0.078, so its back touches that face and it stands out by its full thickness.
    Part(model, "Window", engine::MakeBox({0.055f, 0.03f, 0.006f}), kScanWindow, {0.0f, 0.0f, 0.078f});
    Part(model, "Grip", engine::MakeBox({0.04f, 0.12f, 0.05f}), kDarkPlastic, {0.0f, -0.07f, -0.04f},
         {-20.0f, 0.0f, 0.0f});
}

// A small waste bin held by its rim.
void Bin(engine::Transform& model) {
    Part(model, "Body", engine::MakeCylinder(0.12f, 0.28f, 16), kBinGreen, {0.0f, -0.1f, 0.08f});
    Part(model, "Rim", engine::MakeCylinder(0.13f, 0.025f, 16), kBinRim, {0.0f, 0.05f, 0.08f});
}

// A broom: a long wooden handle leaning forward, the head and bristles at its foot.
void Broom(engine::Transform& model) {
    Part(model, "Handle", engine::MakeCylinder(0.014f, 1.1f, 8), kWood, {0.0f, -0.35f, 0.25f},
         {35.0f, 0.0f, 0.0f});
    Part(model, "Head", engine::MakeBox({0.3f, 0.05f, 0.07f}), kWood, {0.0f, -0.8f, 0.57f},
         {35.0f, 0.0f, 0.0f});
    Part(model, "Bristles", engine::MakeBox({0.28f, 0.09f, 0.06f}), kBristles, {0.0f, -0.86f, 0.6f},
         {35.0f, 0.0f, 0.0f});
}

// A paint roller: a dark handle, a steel frame and a painted roller across the top.
void PaintRoller(engine::Transform& model) {
    Part(model, "Handle", engine::MakeCylinder(0.018f, 0.2f, 10), kDarkPlastic, {0.0f, -0.1f, 0.0f},
         {-15.0f, 0.0f, 0.0f});
    Part(model, "Frame", engine::MakeBox({0.012f, 0.16f, 0.012f}), kSteel, {0.0f, 0.06f, 0.03f},
         {-15.0f, 0.0f, 0.0f});
    // The arm is 0.12 wide and centred at x = 0.06, so it runs from the frame at 0 to 0.12, the
    // centre of the roller.
    Part(model, "Arm", engine::MakeBox({0.12f, 0.012f, 0.012f}), kSteel, {0.06f, 0.14f, 0.05f});
    // The quarter turn about Z lays the roller's length along X, where it covers 0 to 0.24.
    Part(model, "Roller", engine::MakeCylinder(0.04f, 0.24f, 14), kRollerPaint, {0.12f, 0.14f, 0.05f},
         {0.0f, 0.0f, 90.0f});
}

// Pairs a tool with the function that adds parts to its empty model object.
struct ModelRecipe {
    ToolType tool;
    void (*build)(engine::Transform&);
};
// In ToolType order, as the manager indexes its models.
constexpr ModelRecipe kModels[] = {{ToolType::Scanner, Scanner},
                                   {ToolType::Bin, Bin},
                                   {ToolType::Broom, Broom},
                                   {ToolType::PaintRoller, PaintRoller}};
}  // namespace

void BuildToolModels(ToolManager& tools, engine::Transform& hand) {
    engine::Scene& scene = hand.gameObject().scene();
    // Entries are appended below, so leftovers would shift every index: the scanner must land at 0
    // and the paint roller at 3.
    tools.playerTool.clear();
    for (const ModelRecipe& recipe : kModels) {
        // The enumerator's name serves both as the object's name and as the trigger ToolSwing
        // waits for, so renaming an enumerator changes both.
        const std::string name(engine::EnumName(recipe.tool));
        engine::GameObject& model = scene.CreateGameObject(name, &hand);
        recipe.build(model.transform());
        auto& animator = model.AddComponent<engine::Animator>();
        auto& swing = model.AddComponent<ToolSwing>();
        swing.animator = &animator;
        swing.trigger = name;
        auto& tool = model.AddComponent<PlayerTool>();
        // The same animator as the swing's, so a trigger set through the tool is the one ToolSwing
        // consumes.
        tool.anim = &animator;
        tools.playerTool.emplace_back(&tool);
        model.SetActive(false);
    }
    // A tool remembered from before this call is not in the new list, so it is forgotten before
    // the current type is selected again.
    tools.previousTool.Reset();
    tools.SelectTool(tools.toolType);
}

}  // namespace content
