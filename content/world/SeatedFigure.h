#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace content {

class TownKit;

// The low-poly people on folding chairs at the auction sites: shared meshes for every look, so all the
// figures of the town draw with a handful of calls.
class FigureKit {
public:
    // The number of distinct looks (shirt, trousers and hair).
    static constexpr int kLooks = 6;
    // The player's own look, set apart by a bright cap.
    static constexpr int kPlayerLook = kLooks;

    FigureKit();

    // A seated figure at a local position, facing `yawDegrees` (0 faces +Z), with its chair, an Animator and
    // a FigurePoser. Its limbs are the children "Torso" (with "Head", "Left Arm", "Right Arm"); each arm
    // bends at its elbow, its child "Forearm".
    engine::GameObject& Build(TownKit& kit, engine::Transform& parent, const glm::vec3& position,
                              float yawDegrees, int look, float phase) const;

private:
    std::shared_ptr<engine::Mesh> m_Chair;
    std::vector<std::shared_ptr<engine::Mesh>> m_Legs;
    std::vector<std::shared_ptr<engine::Mesh>> m_Torsos;
    std::vector<std::shared_ptr<engine::Mesh>> m_UpperArms;
    std::vector<std::shared_ptr<engine::Mesh>> m_Forearms;
    std::vector<std::shared_ptr<engine::Mesh>> m_Heads;
};

}  // namespace content
