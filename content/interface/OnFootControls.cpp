#include "content/interface/OnFootControls.h"

#include "content/ui/GameWidgets.h"
#include "engine/player/JoystickMoveSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace content {

engine::GameObject& BuildOnFootControls(engine::Transform& hudRoot, engine::JoystickMoveSource& walker) {
    engine::ui::RectTransform& root = engine::ui::Panel(hudRoot, kOnFootControlsName);

    engine::ui::Image& pad = engine::ui::MakeImage(root, "Joystick", {1.0f, 1.0f, 1.0f, 0.18f});
    // Round like the area the stick answers in.
    UseDiscSprite(pad);
    engine::ui::RectTransform& padRect = RectOf(pad);
    padRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    padRect.SetSizeDelta({260.0f, 260.0f});
    padRect.SetAnchoredPosition({220.0f, 220.0f});

    engine::ui::Image& knob = engine::ui::MakeImage(padRect, "Knob", {1.0f, 1.0f, 1.0f, 0.55f});
    UseDiscSprite(knob);
    knob.SetRaycastTarget(false);
    RectOf(knob).SetSizeDelta({110.0f, 110.0f});

    auto& stick = pad.gameObject().AddComponent<engine::ui::OnScreenJoystick>();
    stick.SetKnob(&RectOf(knob));
    // The walker outlives the interface: both belong to the game scene, and the player rig owns the source.
    stick.onValueChanged.Add([&walker](const glm::vec2& value) { walker.SetValue(value); });
    return root.gameObject();
}

}  // namespace content
