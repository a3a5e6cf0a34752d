#include "game/storage/interaction/RaySystem.h"

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/storage/interaction/IDropTarget.h"

namespace {
constexpr float kShortestDirection = 0.00001f;
constexpr double kNoPress = -std::numeric_limits<double>::infinity();

// The primary button: the left mouse button or the first finger.
bool PrimaryDown(const engine::Input& input) {
    if (input.GetMouseButtonDown(0)) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began;
}

bool PrimaryUp(const engine::Input& input) {
    if (input.GetMouseButtonUp(0)) return true;
    if (input.touchCount() == 0) return false;
    const engine::TouchPhase phase = input.GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

bool RaySystem::IsMouseOverUI() const {
    const engine::Input& input = engine::Engine::Get().input();
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase == engine::TouchPhase::Began && IsOverInterface(touch.position)) return true;
    }
    // A click on a button is not a tap on the world behind it either.
    const bool clicking = input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0);
    return clicking && IsOverInterface(input.mousePosition());
}

bool RaySystem::IsOverInterface(const glm::vec2& screenPoint) const {
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
    if (ui == nullptr) return false;
    const engine::ui::RaycastResult hit = ui->frame().Raycast(screenPoint);
    if (!hit.isValid()) return false;
    for (const engine::Ref<engine::GameObject>& area : passThroughAreas) {
        if (area == hit.gameObject) return false;
    }
    return true;
}

void RaySystem::Update() {
    if (!FPS::InputSystem::IsInstanceNull() &&
        FPS::InputSystem::Instance().gameState == FPS::InputSystem::GameState::Pause) {
        return;
    }
    Look();
    HandleInput();
}

void RaySystem::Look() {
    const glm::vec3 forward = transform().forward();
    const float length = glm::length(forward);
    // Trigger volumes (arrival zones, placement spots) are invisible: the ray looks through them.
    const auto hit = length < kShortestDirection
                         ? std::nullopt
                         : engine::Physics::Raycast(transform().position(), forward / length, kRange,
                                                    layerMask, engine::QueryTriggerInteraction::Ignore);
    if (!hit) {
        ClearTarget();
        return;
    }
    engine::Transform* hitTransform = hit->transform;
    if (interactable && hitTransform == previousObject.Get()) return;
    if (hitTransform != previousObject.Get()) ClearTarget();
    previousObject = hitTransform;
    // Looking at something that cannot be used leaves no target behind, so a tap there does nothing.
    IInteraction* target = hitTransform->gameObject().GetComponent<IInteraction>();
    if (target == nullptr) return;
    interactable = target;
    target->PreInteraction(true);
}

void RaySystem::ClearTarget() {
    if (IInteraction* target = interactable.Get()) target->PreInteraction(false);
    interactable.Reset();
}

void RaySystem::HandleInput() {
    const engine::Input& input = engine::Engine::Get().input();
    const double now = engine::Engine::Get().time().time();
    if (autoInteract) {
        if (IInteraction* target = interactable.Get();
            target != nullptr && now - pressTime > kAutoInteractSeconds) {
            target->Interact(nullptr);
            pressTime = now;
        }
        return;
    }
    // A press that the interface took can never end in a tap, however soon it is released; nor can one made
    // on a full-screen ad over the game (its close button): the game's clock stands still under the ad, so
    // the press would read as short however long it was, and the carried item would drop.
    const bool covered = input.keysBlocked();
    if (PrimaryDown(input)) pressTime = IsMouseOverUI() || covered ? kNoPress : now;
    if (PrimaryUp(input) && !covered && !IsMouseOverUI() && now - pressTime <= kTapSeconds) {
        if (PlayerManager::Instance().IsHandEmpty()) {
            if (IInteraction* target = interactable.Get()) target->Interact(nullptr);
        } else {
            MoveCarriedItemToDropTarget();
            FPS::InputSystem::Instance().Throw();
        }
    }
}

void RaySystem::MoveCarriedItemToDropTarget() {
    const engine::Transform* looked = previousObject.Get();
    engine::Transform* carried = PlayerManager::Instance().objectHolder.Get();
    if (looked == nullptr || carried == nullptr) return;
    const IDropTarget* target = looked->gameObject().GetComponentInParent<IDropTarget>();
    engine::Rigidbody* body = carried->gameObject().GetComponent<engine::Rigidbody>();
    if (target == nullptr || body == nullptr) return;
    body->MovePosition(target->DropPoint());
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
}

void RaySystem::OnDisable() {
    ClearTarget();
    previousObject.Reset();
}
