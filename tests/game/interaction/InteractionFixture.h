/*
 * Builds the scene for look-and-tap tests: a player with tools, an eye casting the look ray, an
 * interactions panel and one crate ahead of the eye. Tests feed in mouse reports and eye turns,
 * step frames of 0.025 s, and read the outcome from the panel's texts, the outline, the recording
 * receiver and the throw counter.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/InputSystem.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/player/tools/ToolManager.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/IReceiver.h"
#include "game/storage/interaction/InteractableObject.h"
#include "game/storage/interaction/RaySystem.h"
#include "tests/support/TestWorld.h"

namespace interaction_test {

// Remembers what an interactive object forwarded to it, and when.
class RecordingReceiver : public engine::Component, public IReceiver {
public:
    // Engine time in seconds at each forwarded tap, so both the number of taps and the gaps
    // between them can be checked.
    std::vector<double> taps;
    std::vector<bool> pointer;

    void Receiver(engine::GameObject& /*interactive*/) override {
        taps.push_back(engine::Engine::Get().time().time());
    }
    void PreReceiver(engine::GameObject& /*interactive*/, bool state) override { pointer.push_back(state); }
};

// A text in a hidden box, as the interactions panel holds its texts.
inline engine::ui::Text& BoxedText(engine::Transform& root, const std::string& name) {
    engine::ui::RectTransform& box =
        engine::ui::CreateElement(root.gameObject().scene(), name + " Box", &root);
    // BoxShown looks at the text's direct parent, so the label has to sit right inside the box.
    engine::ui::Text& text = engine::ui::Label(box, name, "");
    box.gameObject().SetActive(false);
    return text;
}

// Looks at the box's own flag only: a hidden object further up does not count. The reference must
// be set and the text must have a parent.
inline bool BoxShown(const engine::Ref<engine::ui::Text>& text) {
    return text->transform().parent()->gameObject().activeSelf();
}

// The player with its tools, the look ray on an eye at the origin looking along +Z, the interactions panel,
// and a crate 3 m ahead that needs the hand and forwards to a recording receiver.
class LookAndTapWorld {
public:
    static constexpr double kFrame = 0.025;

    // Owns the objects the pointers below refer to, so those are good only while it lives.
    testing_support::TestWorld world{{.frameSeconds = kFrame}};
    GameInteractions* panel = nullptr;
    PlayerManager* player = nullptr;
    ToolManager* tools = nullptr;
    RaySystem* ray = nullptr;
    engine::GameObject* eye = nullptr;
    engine::GameObject* crate = nullptr;
    InteractableObject* interactive = nullptr;
    engine::Outline* outline = nullptr;
    RecordingReceiver* receiver = nullptr;
    int throws = 0;

    LookAndTapWorld() {
        auto& popups = world.Create("Popups").AddComponent<PopupManager>();
        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "Interactions");
        panel = &root.gameObject().AddComponent<GameInteractions>();
        panel->txtInteraction = &BoxedText(root, "txtInteraction");
        panel->txtMassage01 = &BoxedText(root, "txtMassage01");
        panel->txtGameguide = &BoxedText(root, "txtGameguide");
        panel->txtTaskList = &BoxedText(root, "txtTaskList");
        popups.interactions = panel;
        world.Create("FPS Input").AddComponent<FPS::InputSystem>();

        engine::GameObject& playerObject = world.Create("Player");
        player = &playerObject.AddComponent<PlayerManager>();
        tools = &playerObject.AddComponent<ToolManager>();
        player->TM = tools;
        eye = &world.Create("Eye");
        ray = &eye->AddComponent<RaySystem>();
        player->raySystem = ray;

        crate = &world.Create("Crate");
        crate->transform().SetPosition({0.0f, 0.0f, 3.0f});
        crate->AddComponent<engine::BoxCollider>();
        outline = &crate->AddComponent<engine::Outline>();
        interactive = &crate->AddComponent<InteractableObject>();
        interactive->statement = "Crate";
        receiver = &crate->AddComponent<RecordingReceiver>();
        interactive->Temp();

        // Interact is a static event, not tied to this world. The handler captures this, so the
        // token is kept and the destructor removes it; otherwise a later event would call into a
        // destroyed object.
        m_ThrowToken = FPS::InputSystem::Interact.Add([this] { ++throws; });
    }
    ~LookAndTapWorld() { FPS::InputSystem::Interact.Remove(m_ThrowToken); }

    engine::Input& input() { return world.engine().input(); }
    void Step(int frames = 1) { world.Step(frames); }
    // Presses the primary button for `frames` frames and lets go.
    void Tap(int frames) {
        // At 0.025 s a frame, four frames hold the button for 0.1 s. The extra frame after the
        // release lets the game see the button come up.
        input().ReportMouseButton(0, true);
        Step(frames);
        input().ReportMouseButton(0, false);
        Step();
    }
    // 0 looks at the crate and 90 looks along the X axis, past it. The turn matters from the next
    // step on.
    void LookAt(float yawDegrees) { eye->transform().SetEulerAngles({0.0f, yawDegrees, 0.0f}); }

private:
    engine::EventToken m_ThrowToken;
};

}  // namespace interaction_test
