#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The tutorial's panel: a title, a statement typed out character by character, and a prompt with the
// continue button, which only answers once the statement is written out in full.
class GuidePanel : public engine::Component {
public:
    static constexpr double kTypingSeconds = 0.02;

    engine::Ref<engine::ui::Text> txtGameguideTitle;
    engine::Ref<engine::ui::Text> txtGameguideStatement;
    // The prompt shown with the button once the statement is typed.
    engine::Ref<engine::ui::Text> txtGameguideCommand;
    engine::Ref<engine::ui::Button> btn;

    void ShowGuidePanel(const std::string& title, const std::string& statement, const std::string& command,
                        bool status);
    engine::Coroutine TypeText(std::string fullText, double typingSpeed);
    // The continue button: the panel goes and the guide moves on.
    void Continue();
    // The statement is written out and the continue button answers.
    bool IsReadyToContinue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
