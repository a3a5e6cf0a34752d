/*
 * Measures the straight 3D distance between two objects each frame and advances the guide when it
 * is within the limit, the limit itself included.
 */
#include "game/guide/steps/CheckDistance.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/guide/GameGuide.h"

void CheckDistance::Update() {
    if (!fstObject || !secondObject) return;
    currDistance = glm::distance(fstObject->position(), secondObject->position());
    if (currDistance > distanceValue) return;
    GameGuide::Instance().NextStep();
    if (autoNextStep) gameObject().SetActive(false);
}
