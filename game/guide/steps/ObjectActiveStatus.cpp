/*
 * Sets the same active flag on every listed object at start, skipping empty references.
 */
#include "game/guide/steps/ObjectActiveStatus.h"

void ObjectActiveStatus::Start() {
    for (const auto& object : obj) {
        if (object) object->SetActive(status);
    }
}
