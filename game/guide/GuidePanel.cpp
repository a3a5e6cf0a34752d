#include "game/guide/GuidePanel.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/time/Time.h"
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
    // Character k shows `k * typingSpeed` after the start and the prompt once the last has had its time;
    // counted from the clock, so a frame longer than the typing speed shows several characters at once.
    const engine::Time& clock = engine::Engine::Get().time();
    const double start = clock.time();
    std::size_t typed = 0;
    std::size_t characters = 0;
    for (;;) {
        const double elapsed = clock.time() - start;
        while (typed < fullText.size() && static_cast<double>(characters) * typingSpeed <= elapsed) {
            const std::size_t end = CharacterEnd(fullText, typed);
            if (txtGameguideStatement)
                txtGameguideStatement->SetText(txtGameguideStatement->text() +
                                               fullText.substr(typed, end - typed));
            typed = end;
            ++characters;
        }
        if (typed >= fullText.size() && elapsed >= static_cast<double>(characters) * typingSpeed) break;
        co_await engine::NextFrame();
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
