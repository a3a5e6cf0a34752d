#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "game/storage/interaction/IInteraction.h"
#include "game/storage/interaction/InterfaceRef.h"

// The look ray on the first-person camera: it targets the interactive object under the centre of the view
// and turns short taps into interactions (or into dropping the carried item, into the drop target looked
// at if there is one).
class RaySystem : public engine::Component {
public:
    static constexpr float kRange = 10.0f;
    // A press released within this many seconds is a tap.
    static constexpr double kTapSeconds = 0.15;
    // With automatic interaction on, the target is used this often.
    static constexpr double kAutoInteractSeconds = 0.5;

    // The layers the ray can hit.
    std::uint32_t layerMask = engine::LayerMask::kEverything;
    // The transform the ray hit last.
    engine::Ref<engine::Transform> previousObject;
    // The current target, or empty.
    InterfaceRef<IInteraction> interactable;
    // Engine time of the last accepted press, or of the last automatic interaction.
    double pressTime = 0.0;
    // Use the target every `kAutoInteractSeconds` while it is aimed at (the paint roller's mode).
    bool autoInteract = false;
    // Interface areas that only feed the look or drag input (a full-screen touch area): a press on them is
    // still a press on the world.
    std::vector<engine::Ref<engine::GameObject>> passThroughAreas;

    // Whether the press beginning (or the mouse button going up) now lands on the interface rather than on
    // the world.
    bool IsMouseOverUI() const;
    // Whether the interface has a control under `screenPoint` (the pass-through areas do not count).
    bool IsOverInterface(const glm::vec2& screenPoint) const;

protected:
    void Update() override;
    // Nothing stays targeted while the ray is off (the pawn shop switches it off).
    void OnDisable() override;

private:
    void Look();
    void ClearTarget();
    void HandleInput();
    // Let go while the look ray is on a drop target, the carried item goes where the target takes it.
    void MoveCarriedItemToDropTarget();
};
