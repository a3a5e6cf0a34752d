#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace engine::ui {
class Text;
}
class GuidePanel;
class ItemInteractionUI;

// The interactions panel: the short messages, the label of the targeted object, the tutorial line and the
// task line of the whole game. Each text sits in a box, its parent, that is shown and hidden with it.
class GameInteractions : public engine::Component {
public:
    // A message stays up this long after its box appeared.
    static constexpr double kMessageSeconds = 2.0;
    // The tutorial line is typed at this many seconds per character.
    static constexpr double kGuideTypingSeconds = 0.02;

    engine::Ref<GuidePanel> guidePanel;
    engine::Ref<engine::ui::Text> txtGameguide;
    engine::Ref<ItemInteractionUI> itemInteractionUI;
    // The targeted object's label.
    engine::Ref<engine::ui::Text> txtInteraction;
    engine::Ref<engine::ui::Text> txtMassage01;
    engine::Ref<engine::ui::Text> txtTaskList;

    // Shows a message for 2 s; a message shown meanwhile replaces the text without keeping the box up longer.
    void ShowMassage(const std::string& statement);
    void ShowObjectType(const std::string& statement, bool status);
    // Shows (and types out) or hides the tutorial line.
    void ShowGameGuide(const std::string& statement, bool status);
    void ShowTaskList(const std::string& statement, bool status);

    // Appends the characters of `fullText` to the text one by one, `typingSpeed` seconds apart.
    engine::Coroutine TypeText(engine::Ref<engine::ui::Text> text, std::string fullText, double typingSpeed);
    // Waits 2 s and hides `box`.
    engine::Coroutine DisableMessage(engine::Ref<engine::GameObject> box);
};
