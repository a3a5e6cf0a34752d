#include "game/guide/GuidePanel.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/guide/GameGuide.h"

namespace {
constexpr const char* kTypingSequence = "TypeText";

// The end of the UTF-8 character starting at `at`: its lead byte and the continuation bytes after it.
std::size_t CharacterEnd(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
        ++end;
    return end;
}
}  // namespace

// The button answers for the panel only while the panel shows.
void GuidePanel::OnEnable() {
    if (btn) btn->onClick += engine::Bind(this, &GuidePanel::Continue);
}

void GuidePanel::OnDisable() {
    if (btn) btn->onClick -= engine::Bind(this, &GuidePanel::Continue);
}

void GuidePanel::ShowGuidePanel(const std::string& title, const std::string& statement,
                                const std::string& /*command*/, bool status) {
    if (btn) btn->SetEnabled(false);
    StopCoroutine(kTypingSequence);
    gameObject().SetActive(status);
    if (!status) return;
    if (txtGameguideTitle) txtGameguideTitle->SetText(title);
    if (txtGameguideStatement) txtGameguideStatement->SetText({});
    if (txtGameguideCommand) txtGameguideCommand->gameObject().SetActive(false);
    StartCoroutine(TypeText(statement, kTypingSeconds), kTypingSequence);
}

engine::Coroutine GuidePanel::TypeText(std::string fullText, double typingSpeed) {
    for (std::size_t at = 0; at < fullText.size();) {
        const std::size_t end = CharacterEnd(fullText, at);
        if (txtGameguideStatement)
            txtGameguideStatement->SetText(txtGameguideStatement->text() + fullText.substr(at, end - at));
        at = end;
        co_await engine::WaitForSeconds(typingSpeed);
    }
    if (txtGameguideCommand) txtGameguideCommand->gameObject().SetActive(true);
    if (btn) btn->SetEnabled(true);
}

void GuidePanel::Continue() {
    gameObject().SetActive(false);
    GameGuide::Instance().NextStep();
}

bool GuidePanel::IsReadyToContinue() const {
    return gameObject().activeInHierarchy() && btn && btn->enabled() && btn->IsInteractable();
}
