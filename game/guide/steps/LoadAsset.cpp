/*
 * Instantiates the template into this object's scene at start, keeps a reference to the result and
 * gives it the target's world position and rotation.
 */
#include "game/guide/steps/LoadAsset.h"

#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"

void LoadAsset::Start() {
    engine::GameObject* created =
        engine::Engine::Get().resources().Instantiate(objReff, gameObject().scene());
    if (created == nullptr) return;
    obj = created;
    Receiver(*created);
}

void LoadAsset::Receiver(engine::GameObject& created) {
    // Without a target the new object keeps the pose it was created with.
    if (!target) return;
    created.transform().SetPosition(target->position());
    created.transform().SetEulerAngles(target->eulerAngles());
}
